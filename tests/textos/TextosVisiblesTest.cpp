// Every text of the programs' own code that a user can see comes in both languages. The test
// reads the sources as they stand, takes every string literal out of the code (comments left
// aside, adjacent literals joined), and sorts them:
// - a pair of literals that are the two arguments of a call or a brace, ("..." , "..."), is a
//   built-in text in Spanish and English: both must be there, be different, carry the same
//   placeholders and the English one no Spanish letter;
// - any other literal that reads as words must be one of the few that are no sentence of
//   ours (names, the system's commands, the window's design captions) listed below.
// A message added in one language only, or an English text left Spanish, fails here.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#ifndef ZEL_FUENTES
#error "ZEL_FUENTES: the folder of the programs' sources"
#endif

namespace {

struct Literal {
  QString texto;
  qsizetype inicio = 0, fin = 0;  // in the code without comments
  int linea = 0;
};

// The code with its comments blanked out (line ends kept), literals left as they are.
QString SinComentarios(const QString& s) {
  QString r = s;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    const QChar c = s[i];
    if (c == '"' || c == '\'') {
      qsizetype j = i + 1;
      while (j < n && s[j] != c && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else if (s.mid(i, 2) == QLatin1String("//")) {
      while (i < n && s[i] != '\n') r[i++] = ' ';
    } else if (s.mid(i, 2) == QLatin1String("/*")) {
      const qsizetype fin = s.indexOf(QLatin1String("*/"), i);
      const qsizetype hasta = fin < 0 ? n : fin + 2;
      for (; i < hasta; ++i)
        if (r[i] != '\n') r[i] = ' ';
    } else {
      ++i;
    }
  }
  return r;
}

QList<Literal> Literales(const QString& codigo) {
  static const QRegularExpression kLiteral(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
  static const QRegularExpression kJuntos(QStringLiteral(R"re(\s*"((?:[^"\\\n]|\\.)*)")re"));
  QList<Literal> r;
  qsizetype desde = 0;
  for (;;) {
    const QRegularExpressionMatch m = kLiteral.match(codigo, desde);
    if (!m.hasMatch()) break;
    Literal l{m.captured(1), m.capturedStart(), m.capturedEnd(),
              int(codigo.left(m.capturedStart()).count('\n')) + 1};
    // "abc" "def" is one literal.
    for (;;) {
      const QRegularExpressionMatch s = kJuntos.match(codigo, l.fin, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption);
      if (!s.hasMatch()) break;
      l.texto += s.captured(1);
      l.fin = s.capturedEnd();
    }
    desde = l.fin;
    if (codigo.mid(std::max<qsizetype>(0, l.inicio - 9), 9).contains(QLatin1String("#include"))) continue;
    r.append(l);
  }
  return r;
}

QChar Anterior(const QString& c, qsizetype i) {
  while (i > 0 && c[i - 1].isSpace()) --i;
  return i > 0 ? c[i - 1] : QChar();
}
QChar Siguiente(const QString& c, qsizetype i) {
  while (i < c.size() && c[i].isSpace()) ++i;
  return i < c.size() ? c[i] : QChar();
}

bool SonPalabras(const QString& t) {
  static const QRegularExpression kPalabras(QStringLiteral(R"re(\p{L}{2,} +[\p{L}%("\\])re"));
  Q_ASSERT(kPalabras.isValid());
  return kPalabras.match(t).hasMatch() ||
         std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() > 0x7f; });
}

QSet<QString> Marcadores(const QString& t) {
  static const QRegularExpression kMarca(QStringLiteral("%[1-9]"));
  QSet<QString> r;
  for (auto it = kMarca.globalMatch(t); it.hasNext();) r.insert(it.next().captured());
  return r;
}

// Literals that read as words and are no sentence of ours, by file (relative to src) and text.
struct Excepcion {
  const char* fichero;
  const char* texto;
};
const Excepcion kExcepciones[] = {
    // The programs' and the report's own names, the same in every language.
    {"patients/ImprimePagina.cpp", "ZEL Test"},
    {"screens/patients/CajaCambioID.cpp", "ZEL Test"},
    {"screens/patients/CajaNuevoPaciente.cpp", "ZEL Test"},
    {"shell/ui/FormVT.cpp", "ZEL Test"},
    {"screens/patients/PanelPacientes.cpp", "ZEL Test"},
    {"screens/patients/PanelSesiones.cpp", "ZEL Test"},
    {"screens/preferences/PantallaPreferencias.cpp", "ZEL Test"},
    {"screens/patients/TableroInforme.cpp", "ZEL Test"},
    {"screens/preferences/PanelSonidos.cpp", "ZEL Test"},
    {"shell/ui/PantallaMenu.cpp", "Zel Test 4.0"},
    {"preferences/Preferencias.cpp", "ZEL Vision"},
    // Names of fonts.
    {"patients/ImprimePagina.cpp", "Courier New"},
    {"platform/fuentes/FuentesSuite.cpp", "Courier New"},
    {"screens/patients/PanelPacientes.cpp", "Courier New"},
    {"viewers/common/FormVisor.cpp", "Courier New"},
    {"viewers/common/ImprimeListado.cpp", "Courier New"},
    {"shell/ui/PanelClave.cpp", "DejaVu Sans"},
    // Words of the system, not shown: multimedia commands, a style sheet, lp's own (C locale)
    // answers that are matched, and what the sound layer tells a test hook.
    {"preferences/Sonidos.cpp", "close music1 "},
    {"preferences/Sonidos.cpp", " TYPE MPEGVideo alias music1"},
    {"preferences/Sonidos.cpp", "set music1 volume to 300"},
    {"preferences/Sonidos.cpp", "play music1 repeat"},
    {"preferences/Sonidos.cpp", "close all"},
    // The first line of a file of ours that no user reads.
    {"patients/CambioPendiente.cpp", "ZEL cambio de ID 1"},
    {"screens/preferences/PanelColores.cpp",
     "QFrame { border: 3px solid black; outline: 1px solid white; background: transparent; }"},
    {"platform/impresora/EnvioCups.cpp", "does not exist"},
    {"platform/impresora/EnvioCups.cpp", "no default destination"},
    {"platform/impresora/EnvioCups.cpp", "not accepting"},
    {"platform/impresora/EnvioCups.cpp", "not authorized"},
    {"platform/impresora/EnvioCups.cpp", "not responding"},
    {"platform/impresora/EnvioCups.cpp", "unable to access"},
    {"platform/sonido/Sonido.cpp", "pita %1 %2"},
    // The design captions of the windows, which the language texts replace as they load.
    {"platform/interfaz/PanelMensaje.cpp", "lineas %1"},
    {"screens/patients/CajaCambioID.cpp", "Utilidad de cambio de identificador ID"},
    {"screens/patients/CajaCambioID.cpp", "Se cambiará el ID en todas las pruebas y sesiones"},
    {"screens/patients/CajaCambioID.cpp", "ID actual"},
    {"screens/patients/CajaCambioID.cpp", "ID nuevo"},
    {"screens/patients/CajaCambioID.cpp", "El ID nuevo ya existe en la base de nombres"},
    {"screens/patients/CajaNuevoPaciente.cpp", "Nuevo paciente"},
    {"screens/patients/CajaNuevoPaciente.cpp", "Complete los datos y pulse Incluye"},
    {"screens/patients/CajaNuevoPaciente.cpp", "El ID puede tener hasta 9 letras, números, - o _"},
    {"screens/patients/CajaNuevoPaciente.cpp", "El paciente ya existe en la base de datos"},
    {"screens/preferences/PanelColores.cpp", "Color Normal"},
    {"screens/preferences/PanelColores.cpp", "Seleccione un color pulsando en el cuadro y en el destino"},
    {"screens/preferences/PanelColores.cpp", "Colores de Syntonic"},
    {"screens/patients/PantallaGestion.cpp", "Gestión de pacientes"},
    {"shell/ui/PantallaMenu.cpp", "Nuevo paciente"},
    {"screens/preferences/PantallaPreferencias.cpp", "Graba Comandos"},
    {"screens/preferences/PantallaPreferencias.cpp", "Guarda Preferencias"},
    {"screens/preferences/PantallaPreferencias.cpp", "Preferencias por Defecto"},
    {"screens/preferences/PantallaPreferencias.cpp", "Español"},
    {"viewers/common/FormVisor.cpp", "Nombre de fichero Excel:"},
    {"viewers/disparity/ModeloQuintar.h", "Utiliza signo de disparidad"},
    {"viewers/vergence/ModeloSolvane.h", "Vergencias verticales"},
    {"viewers/acuity/ModeloRuvalo.cpp", "Lectura de datos de Agudeza Visual y creaci\\xf3n de fichero Excel"},
    {"viewers/contrast/ModeloMardel.cpp",
     "Lectura de datos del programa Corvanta y creaci\\xf3n de fichero Excel"},
    {"viewers/disparity/ModeloQuintar.cpp",
     "Lectura de datos de Disparidad de Fijaci\\xf3n y creaci\\xf3n de fichero Excel"},
    {"viewers/vergence/ModeloSolvane.cpp",
     "Lectura de datos de Vergencias de Fusi\\xf3n y creaci\\xf3n de fichero Excel"},
    // The built-in English text of a label that has no Spanish one.
    {"window/TextosFijos.cpp", "Horizontal / Vertical Factor"},
};

// Pairs whose two languages say the same.
const char* const kIguales[] = {"Normal", "CSF", "Hess-Lancaster", "%1: %2", "cm"};

struct Hallazgos {
  QStringList fallos;
  int pares = 0;
  QSet<QString> excepcionesVistas;
};

void Revisa(const QString& fichero, const QString& codigo, Hallazgos& h) {
  const QList<Literal> ls = Literales(codigo);
  QSet<qsizetype> enPar;
  for (qsizetype k = 0; k + 1 < ls.size(); ++k) {
    const Literal& es = ls[k];
    const Literal& en = ls[k + 1];
    const bool soloComa = codigo.mid(es.fin, en.inicio - es.fin).trimmed() == QLatin1String(",");
    if (!soloComa || !QStringLiteral("({,").contains(Anterior(codigo, es.inicio)) ||
        !QStringLiteral(")},").contains(Siguiente(codigo, en.fin)))
      continue;
    if (!SonPalabras(es.texto) && !SonPalabras(en.texto)) continue;
    enPar << k << k + 1;
    ++h.pares;
    const QString donde = QStringLiteral("%1:%2: ").arg(fichero).arg(es.linea);
    if (es.texto.trimmed().isEmpty() || en.texto.trimmed().isEmpty())
      h.fallos << donde + QStringLiteral("a language is empty: \"%1\" / \"%2\"").arg(es.texto, en.texto);
    else if (es.texto == en.texto &&
             !std::any_of(std::begin(kIguales), std::end(kIguales),
                          [&](const char* i) { return es.texto == QString::fromUtf8(i); }))
      h.fallos << donde + QStringLiteral("the same in both languages: \"%1\"").arg(es.texto);
    if (Marcadores(es.texto) != Marcadores(en.texto))
      h.fallos << donde + QStringLiteral("other placeholders: \"%1\" / \"%2\"").arg(es.texto, en.texto);
    static const QRegularExpression kEspanol(QStringLiteral("[áéíóúñÑ¿¡]"));
    if (kEspanol.match(en.texto).hasMatch())
      h.fallos << donde + QStringLiteral("Spanish in the English text: \"%1\"").arg(en.texto);
  }
  for (qsizetype k = 0; k < ls.size(); ++k) {
    if (enPar.contains(k) || !SonPalabras(ls[k].texto)) continue;
    const auto excepcion =
        std::find_if(std::begin(kExcepciones), std::end(kExcepciones), [&](const Excepcion& e) {
          return fichero == QLatin1String(e.fichero) && ls[k].texto == QString::fromUtf8(e.texto);
        });
    if (excepcion != std::end(kExcepciones)) {
      h.excepcionesVistas << fichero + '|' + ls[k].texto;
      continue;
    }
    h.fallos << QStringLiteral("%1:%2: in one language only: \"%3\"")
                    .arg(fichero)
                    .arg(ls[k].linea)
                    .arg(ls[k].texto);
  }
}

Hallazgos RevisaFuentes() {
  Hallazgos h;
  const QString raiz = QStringLiteral(ZEL_FUENTES "/");
  QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    const QString fichero = ruta.mid(raiz.size());
    // The workbook layer's format errors never reach a user: a failed export shows the
    // viewer's own message with the workbook's name.
    if (fichero.startsWith(QLatin1String("platform/hoja/"))) continue;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
      h.fallos << fichero + QStringLiteral(": cannot be read");
      continue;
    }
    Revisa(fichero, SinComentarios(QString::fromUtf8(f.readAll())), h);
  }
  return h;
}

}  // namespace

TEST(TextosVisibles, CadaTextoDelCodigoEnLosDosIdiomas) {
  const Hallazgos h = RevisaFuentes();
  EXPECT_TRUE(h.fallos.isEmpty()) << h.fallos.join('\n').toStdString();
  // The sources were found and read: the programs' messages are there.
  EXPECT_GT(h.pares, 200);
  // An exception that no longer matches anything is dead and goes.
  for (const Excepcion& e : kExcepciones)
    EXPECT_TRUE(h.excepcionesVistas.contains(QLatin1String(e.fichero) + '|' + QString::fromUtf8(e.texto)))
        << e.fichero << ": " << e.texto;
}

// The sorting itself, on a small piece of code: what passes and what fails.
TEST(TextosVisibles, ReconoceParesYTextosSueltos) {
  struct Caso {
    const char* codigo;
    int fallos;
  };
  const Caso casos[] = {
      {R"c(m = Idioma::Elige("No se puede leer %1", "Cannot read %1");)c", 0},
      {R"c(m = t("El registro " "está lleno", "The register " "is full");)c", 0},
      {R"c(pon("X", {"Fondo del cuadro", "Background of the box"});)c", 0},
      {R"c(// "un comentario no cuenta"
          /* "ni este tampoco" */ f();)c",
       0},
      {R"c(m = QStringLiteral("No se puede leer el fichero");)c", 1},
      {R"c(m = Idioma::Elige("No se puede leer %1", "Cannot read");)c", 1},
      {R"c(m = Idioma::Elige("Guardado el paciente", "Guardado el paciente");)c", 1},
      {R"c(m = Idioma::Elige("Clave errónea", "Contraseña errónea");)c", 1},
      {R"c(m = Idioma::Elige("Texto del aviso", "");)c", 1},
      {R"c(f("Pacientes"); g("#TRUE#");)c", 0},
  };
  for (const Caso& c : casos) {
    Hallazgos h;
    Revisa(QStringLiteral("prueba.cpp"), SinComentarios(QString::fromUtf8(c.codigo)), h);
    EXPECT_EQ(h.fallos.size(), c.fallos) << c.codigo << "\n" << h.fallos.join('\n').toStdString();
  }
}
