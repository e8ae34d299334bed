#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <functional>

#include "LimiteFichero.h"
#include "SinPrivilegios.h"
#include "SuiteTemporal.h"
#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/TextosFallo.h"

namespace {

// Every file of a folder, hidden ones (our temporary files) included.
QStringList todos(const QString& carpeta) {
  QStringList l = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System);
  l.sort();
  return l;
}

QStringList temporales(const QString& carpeta) { return todos(carpeta).filter(QStringLiteral(".zeltmp-")); }

// Runs f with the file-size limit set, so that writes past it fail half-way.
template <typename F>
Resultado conLimiteDeTamano(rlim_t bytes, F f) {
  struct rlimit antes;
  getrlimit(RLIMIT_FSIZE, &antes);
  auto senal = signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limite);
  const Resultado r = f();
  setrlimit(RLIMIT_FSIZE, &antes);
  signal(SIGXFSZ, senal);
  return r;
}

void envejece(const QString& ruta, int segundos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(
      f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-segundos), QFileDevice::FileModificationTime));
}

}  // namespace

TEST(Ficheros, NombresEnWindows1252SonNombresDelSistema) {
  SuiteTemporal s;
  const QString r = Ficheros::ruta(s.raiz(), "\xD1u(2024-03-05)101010");
  ASSERT_TRUE(Ficheros::graba(r, "x"));
  EXPECT_TRUE(s.existe(QString::fromUtf8("Ñu(2024-03-05)101010")));
  const auto nombres = Ficheros::listaNombres(s.raiz());
  ASSERT_EQ(nombres.size(), 1);
  EXPECT_EQ(nombres[0], QByteArray("\xD1u(2024-03-05)101010"));
}

TEST(Ficheros, GrabaReemplazaEntero) {
  SuiteTemporal s;
  s.escribe("f", "viejo contenido largo");
  ASSERT_TRUE(Ficheros::graba(s.ruta("f"), "nuevo"));
  EXPECT_EQ(s.lee("f"), "nuevo");
  EXPECT_EQ(todos(s.raiz()), QStringList{"f"});
}

// A write that fails part-way (the file-size limit makes the system refuse the rest)
// leaves the old file as it was and no temporary file behind.
TEST(Ficheros, EscrituraFallidaDejaElFicheroAnterior) {
  SuiteTemporal s;
  const QByteArray viejo(300, 'v');
  s.escribe("Pacientes", viejo);

  const Resultado r =
      conLimiteDeTamano(4096, [&] { return Ficheros::graba(s.ruta("Pacientes"), QByteArray(100000, 'n')); });
  // A small write is cut short only when it reaches the disk.
  const Resultado corto =
      conLimiteDeTamano(4096, [&] { return Ficheros::graba(s.ruta("Pacientes"), QByteArray(5000, 'c')); });

  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.mensaje.contains("Pacientes"));
  EXPECT_FALSE(corto.ok());
  EXPECT_EQ(s.lee("Pacientes"), viejo);
  EXPECT_EQ(todos(s.raiz()), QStringList{"Pacientes"});
}

// A failed operation says what it could not do and why in the program's language, never
// with the system's English text.
TEST(Ficheros, FalloConSuCausaEnElIdiomaDelPrograma) {
  SuiteTemporal s;
  s.escribe("Pref/Comunes", "x");
  s.creaCarpeta("Resul/AV");
  struct Caso {
    const char* que;
    std::function<Resultado()> hace;
    CausaFallo causa;
    QString mensaje;  // the Spanish message, the path left out
  };
  QByteArray d;
  const Caso casos[] = {
      {"grabar en una carpeta que falta", [&] { return Ficheros::graba(s.ruta("NoHay/Comunes"), "x"); },
       CausaFallo::FaltaCarpeta, "No se puede escribir el fichero %1: la carpeta no existe"},
      {"leer lo que falta", [&] { return Ficheros::lee(s.ruta("Pref/Clave"), d); }, CausaFallo::FaltaFichero,
       "No se puede leer el fichero %1: el fichero no existe"},
      {"leer en una carpeta que falta", [&] { return Ficheros::lee(s.ruta("NoHay/Clave"), d); },
       CausaFallo::FaltaCarpeta, "No se puede leer el fichero %1: la carpeta no existe"},
      {"añadir a un disco lleno", [&] { return Ficheros::anade(QStringLiteral("/dev/full"), "x\r\n"); },
       CausaFallo::SinEspacio,
       "No se puede escribir el fichero %1: no queda espacio en el disco.\nLibere espacio en el disco y "
       "vuelva "
       "a intentarlo."},
      {"grabar sobre una carpeta", [&] { return Ficheros::graba(s.ruta("Resul/AV"), "x"); },
       CausaFallo::DestinoExiste, "No se puede escribir el fichero %1: ya existe un fichero con ese nombre"},
      {"renombrar sobre otro", [&] { return Ficheros::renombra(s.ruta("Pref/Comunes"), s.ruta("Resul/AV")); },
       CausaFallo::DestinoExiste, "No se puede renombrar el fichero %1: ya existe un fichero con ese nombre"},
      {"crear una carpeta donde hay un fichero",
       [&] { return Ficheros::creaCarpeta(s.ruta("Pref/Comunes")); }, CausaFallo::DestinoExiste,
       "No se puede crear la carpeta %1: ya existe un fichero con ese nombre"},
      {"grabar más de lo que cabe",
       [&] {
         return conLimiteDeTamano(
             4096, [&] { return Ficheros::graba(s.ruta("Pref/Comunes"), QByteArray(100000, 'n')); });
       },
       CausaFallo::Otra, "No se puede escribir el fichero %1: el fichero pasa del tamaño permitido"},
  };
  const QString rutas[] = {
      s.ruta("NoHay/Comunes"), s.ruta("Pref/Clave"),   s.ruta("NoHay/Clave"),  "/dev/full",
      s.ruta("Resul/AV"),      s.ruta("Pref/Comunes"), s.ruta("Pref/Comunes"), s.ruta("Pref/Comunes")};
  int i = 0;
  for (const Caso& c : casos) {
    const Resultado r = c.hace();
    EXPECT_FALSE(r.ok()) << c.que;
    EXPECT_EQ(r.causa, c.causa) << c.que;
    EXPECT_EQ(r.mensaje, c.mensaje.arg(QDir::toNativeSeparators(rutas[i++]))) << c.que;
  }
  EXPECT_EQ(s.lee("Pref/Comunes"), "x");
  EXPECT_TRUE(temporales(s.ruta("Pref")).isEmpty());

  Idioma::Fija(1);
  const Resultado r = Ficheros::graba(s.ruta("NoHay/Comunes"), "x");
  Idioma::Fija(0);
  EXPECT_EQ(r.mensaje, "Cannot write the file " + QDir::toNativeSeparators(s.ruta("NoHay/Comunes")) +
                           ": the folder does not exist");
}

TEST(Ficheros, SinPermisoEnLaCarpeta) {
  SuiteTemporal s;
  const SinPrivilegios sinPrivilegios;
  if (!sinPrivilegios.activo())
    GTEST_SKIP() << "the system keeps root's power over file rights (capset refused)";
  s.escribe("Pref/Comunes", "x");
  QFile::setPermissions(s.ruta("Pref"), QFile::ReadOwner | QFile::ExeOwner);
  const Resultado r = Ficheros::graba(s.ruta("Pref/Comunes"), "y");
  QFile::setPermissions(s.ruta("Pref"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(r.causa, CausaFallo::SinPermiso);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral(": no tiene permiso para hacerlo.\nPida a quien administre")))
      << r.mensaje.toStdString();
  EXPECT_EQ(s.lee("Pref/Comunes"), "x");
}

// A save writes a new file and renames it over the old one, keeping the old one's rights;
// it never writes into the old file.
TEST(Ficheros, GrabaNuncaEscribeEnElSitio) {
  SuiteTemporal s;
  s.escribe("Pacientes", "viejo");
  QFile::setPermissions(s.ruta("Pacientes"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  struct stat antes {
  }, despues{};
  ASSERT_EQ(stat(QFile::encodeName(s.ruta("Pacientes")).constData(), &antes), 0);
  ASSERT_TRUE(Ficheros::graba(s.ruta("Pacientes"), "nuevo"));
  ASSERT_EQ(stat(QFile::encodeName(s.ruta("Pacientes")).constData(), &despues), 0);
  EXPECT_NE(antes.st_ino, despues.st_ino);
  EXPECT_EQ(despues.st_mode & 0777, 0640u);
  EXPECT_EQ(s.lee("Pacientes"), "nuevo");
  EXPECT_EQ(todos(s.raiz()), QStringList{"Pacientes"});
}

// Temporary files that a dead save left are removed at the next save into their folder;
// those of a save that may still be running, and files that only look alike, stay.
TEST(Ficheros, TemporalesViejosSeBorranAlGrabar) {
  SuiteTemporal s;
  const QStringList viejos = {".Pacientes.zeltmp-aB3xY9", ".Comunes.zeltmp-000000"};
  const QStringList quedan = {".Pacientes.zeltmp-Zz9Zz9", ".Pacientes.zeltmp-abc", "Pacientes.zeltmp-abcdef",
                              ".Pacientes.zeltmp-abcdef.xls", "Doctores"};
  for (const QString& n : viejos + quedan) s.escribe(n, "copia");
  for (const QString& n : viejos) envejece(s.ruta(n), 3600);
  for (const QString& n : quedan.mid(1)) envejece(s.ruta(n), 3600);
  envejece(s.ruta(quedan[0]), 60);  // a save of another program, a minute ago
  s.creaCarpeta("Resul");
  s.escribe("Resul/.Pacientes.zeltmp-aB3xY9", "otra carpeta");
  envejece(s.ruta("Resul/.Pacientes.zeltmp-aB3xY9"), 3600);

  ASSERT_TRUE(Ficheros::graba(s.ruta("Pacientes"), "nuevo"));
  QStringList esperado = quedan + QStringList{"Pacientes"};
  esperado.sort();
  EXPECT_EQ(todos(s.raiz()), esperado);
  EXPECT_TRUE(s.existe("Resul/.Pacientes.zeltmp-aB3xY9")) << "only the folder written is cleaned";
}

// A child that saves in a loop is killed at random moments: the file is always one whole
// content or the other, and what the killed saves left is removed once it is old.
TEST(Ficheros, GrabaMatadaDejaElFicheroEnteroYSusTemporalesSeBorran) {
  SuiteTemporal s;
  const qsizetype largo = 1 << 20;
  const QString ruta = s.ruta("Pacientes");
  ASSERT_TRUE(Ficheros::graba(ruta, QByteArray(largo, 'a')));
  int muertes = 0;
  for (int i = 0; i < 40; ++i) {
    QProcess hijo;
    hijo.start(QStringLiteral(ZEL_GRABA_SIN_FIN), {ruta, QString::number(largo)});
    ASSERT_TRUE(hijo.waitForStarted());
    ASSERT_TRUE(hijo.waitForReadyRead(10000));
    QThread::usleep(QRandomGenerator::global()->bounded(1000, 60000));
    muertes += hijo.state() == QProcess::Running;
    hijo.kill();
    hijo.waitForFinished();
    const QByteArray d = s.lee("Pacientes");
    ASSERT_EQ(d.size(), largo) << "kill " << i;
    ASSERT_TRUE(d == QByteArray(largo, 'a') || d == QByteArray(largo, 'b')) << "kill " << i;
  }
  EXPECT_EQ(muertes, 40) << "every child was killed while saving";
  for (const QString& t : temporales(s.raiz())) envejece(s.ruta(t), 3600);
  ASSERT_TRUE(Ficheros::graba(ruta, "fin"));
  EXPECT_EQ(todos(s.raiz()), QStringList{"Pacientes"});
}

// One program saves a file over and over while another reads it: the reader always finds
// the file, whole, with one content or the other, and never hears that it is missing.
TEST(Ficheros, LecturaMientrasOtroGrabaNuncaLoDaPorPerdido) {
  SuiteTemporal s;
  const QString ruta = s.ruta("Comunes");
  constexpr qsizetype largo = 200;
  ASSERT_TRUE(Ficheros::graba(ruta, QByteArray(largo, 'a')));
  QProcess hijo;
  hijo.start(QStringLiteral(ZEL_GRABA_SIN_FIN), {ruta, QString::number(largo)});
  ASSERT_TRUE(hijo.waitForStarted());
  ASSERT_TRUE(hijo.waitForReadyRead(10000));
  constexpr int lecturas = 300000;
  int faltas = 0, ilegibles = 0, mezclas = 0, sinFichero = 0, cambios = 0;
  QByteArray anterior, d;
  for (int i = 0; i < lecturas; ++i) {
    // Every tenth look is the test of existence, the rest whole reads.
    if (i % 10 == 9) {
      sinFichero += !Ficheros::existeFichero(ruta);
      continue;
    }
    const Resultado r = Ficheros::lee(ruta, d);
    faltas += r.codigo == CodigoError::FicheroNoExiste;
    ilegibles += !r.ok() && r.codigo != CodigoError::FicheroNoExiste;
    if (!r) continue;
    mezclas += d != QByteArray(largo, 'a') && d != QByteArray(largo, 'b');
    cambios += d != anterior;
    anterior = d;
  }
  const bool vivo = hijo.state() == QProcess::Running;
  hijo.kill();
  hijo.waitForFinished();
  EXPECT_TRUE(vivo) << "the saves went on through every read";
  EXPECT_EQ(faltas, 0) << "of " << lecturas << " looks";
  EXPECT_EQ(sinFichero, 0);
  EXPECT_EQ(ilegibles, 0);
  EXPECT_EQ(mezclas, 0);
  EXPECT_GT(cambios, 100) << "the reads met many saves";
  std::printf("%d looks at a file saved meanwhile, %d changes of content seen, %d missing\n", lecturas,
              cambios, faltas + sinFichero);
}

// A write the system cuts short is a failure whatever the size: a small file (below the
// write buffer) cut at the limit must not replace the old one either.
TEST(Ficheros, GrabaCortadaPorElSistemaNoSustituyeAlAnterior) {
  for (const int tamano : {10752, 100000}) {
    SuiteTemporal s;
    s.escribe("Pacientes", "el registro de antes");
    struct rlimit antes;
    getrlimit(RLIMIT_FSIZE, &antes);
    auto senal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = static_cast<rlim_t>(tamano / 2);
    setrlimit(RLIMIT_FSIZE, &limite);
    const Resultado r = Ficheros::graba(s.ruta("Pacientes"), QByteArray(tamano, 'n'));
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, senal);
    EXPECT_FALSE(r.ok()) << tamano;
    EXPECT_EQ(s.lee("Pacientes"), "el registro de antes") << tamano;
    EXPECT_EQ(QDir(s.raiz()).entryList(QDir::Files), QStringList{"Pacientes"}) << tamano;
  }
}

TEST(Ficheros, AnadeCreaYAlarga) {
  SuiteTemporal s;
  ASSERT_TRUE(Ficheros::anade(s.ruta("Cam-2024-03"), "a\r\n"));
  ASSERT_TRUE(Ficheros::anade(s.ruta("Cam-2024-03"), "b\r\n"));
  EXPECT_EQ(s.lee("Cam-2024-03"), "a\r\nb\r\n");
}

TEST(Ficheros, LeerQueFaltaDaMensajeConLaRuta) {
  SuiteTemporal s;
  QByteArray d;
  const Resultado r = Ficheros::lee(s.ruta("Doctores"), d);
  EXPECT_EQ(r.codigo, CodigoError::FicheroNoExiste);
  EXPECT_TRUE(r.mensaje.contains("Doctores"));
}

// An append that fails part-way leaves the file as it was: a torn record would join the
// next one.
TEST(Ficheros, AnadeQueFallaAMitadNoDejaNada) {
  SuiteTemporal s;
  const QByteArray antes(5000, 'a');
  s.escribe("Cam-2024-03", antes);
  Resultado r;
  {
    LimiteFichero limite(5050);
    r = Ficheros::anade(s.ruta("Cam-2024-03"), QByteArray(200, 'b'));
  }
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(s.lee("Cam-2024-03"), antes);
}

// Names as other programs of the machine leave them: UTF-8, single-byte Windows-1252, or
// bytes that are neither. Every file is listed, named in Windows-1252 and opened by the name
// it really has.
struct CasoNombre {
  const char* caso;
  QByteArray sistema;  // the bytes on disk
  QByteArray nombre;   // what the logic sees
};

class NombresDeOtrosProgramas : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombresDeOtrosProgramas, SeListaYSeAbrePorSuNombreReal) {
  const CasoNombre& c = GetParam();
  SuiteTemporal s;
  s.escribeConNombre("Dispar", c.sistema, "contenido de " + c.sistema);
  const QList<Ficheros::FicheroCarpeta> f = Ficheros::listaFicheros(s.ruta("Dispar"));
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0].Nombre, c.nombre);
  EXPECT_EQ(f[0].NombreSistema, c.sistema);
  EXPECT_EQ(Ficheros::listaNombres(s.ruta("Dispar")), QList<QByteArray>{c.nombre});
  QByteArray d;
  const Resultado r = Ficheros::lee(s.ruta("Dispar"), f[0], d);
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  EXPECT_EQ(d, "contenido de " + c.sistema);
}

// A listed file renamed with a new beginning keeps the rest of its name byte for byte, the
// new beginning in the encoding the name had; it is then deleted by that name.
TEST_P(NombresDeOtrosProgramas, SeRenombraYSeBorraPorSuNombreReal) {
  const CasoNombre& c = GetParam();
  SuiteTemporal s;
  s.escribeConNombre("R", c.sistema, "contenido");
  const QString carpeta = s.ruta("R");
  const QList<Ficheros::FicheroCarpeta> f = Ficheros::listaFicheros(carpeta);
  ASSERT_EQ(f.size(), 1);
  const std::optional<Ficheros::FicheroCarpeta> nuevo = Ficheros::cambiaComienzo(f[0], '(', "n\xD1");
  ASSERT_TRUE(nuevo);
  const qsizetype p = c.sistema.indexOf('(');
  const QByteArray comienzo = c.sistema.isValidUtf8() ? QByteArray("n\xC3\x91") : QByteArray("n\xD1");
  EXPECT_EQ(nuevo->NombreSistema, comienzo + c.sistema.sliced(p));
  EXPECT_EQ(nuevo->Nombre, "n\xD1" + c.nombre.sliced(c.nombre.indexOf('(')));

  Resultado r = Ficheros::renombra(carpeta, f[0], *nuevo);
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const QList<Ficheros::FicheroCarpeta> despues = Ficheros::listaFicheros(carpeta);
  ASSERT_EQ(despues.size(), 1);
  EXPECT_EQ(despues[0].NombreSistema, nuevo->NombreSistema);
  EXPECT_EQ(despues[0].Nombre, nuevo->Nombre) << "read back as it was written";
  QByteArray d;
  ASSERT_TRUE(Ficheros::lee(carpeta, despues[0], d));
  EXPECT_EQ(d, "contenido");

  r = Ficheros::borra(carpeta, despues[0]);
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  EXPECT_TRUE(Ficheros::listaFicheros(carpeta).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ficheros, NombresDeOtrosProgramas,
    ::testing::Values(CasoNombre{"ascii", "ab1(2024-03-05)10h15m", "ab1(2024-03-05)10h15m"},
                      CasoNombre{"utf8", "\xC3\x91u(2024-03-05)10h15m", "\xD1u(2024-03-05)10h15m"},
                      CasoNombre{"w1252", "\xD1u(2024-03-05)10h15m", "\xD1u(2024-03-05)10h15m"},
                      CasoNombre{"w1252Minuscula",
                                 "pe\xF1"
                                 "a(2024-03-05)",
                                 "pe\xF1"
                                 "a(2024-03-05)"},
                      // U+0416 is not in Windows-1252.
                      CasoNombre{"utf8SinEquivalente", "\xD0\x96(2024-03-05)", "?(2024-03-05)"},
                      // 0x81 is undefined in Windows-1252 and no UTF-8 either: kept as it is.
                      CasoNombre{"bytesSueltos", "x\x81\xFF(2024)", "x\x81\xFF(2024)"},
                      CasoNombre{"oculto", ".ab1(2024-03-05)", ".ab1(2024-03-05)"}),
    [](const ::testing::TestParamInfo<CasoNombre>& i) { return std::string(i.param.caso); });

// Folders, pipes and dangling links are not files of the folder; a link to a file is.
TEST(Ficheros, ListaSoloFicheros) {
  SuiteTemporal s;
  s.escribe("R/a(1)", "a");
  s.creaCarpeta("R/b(2)");
  ASSERT_EQ(::mkfifo(QFile::encodeName(s.ruta("R/c(3)")).constData(), 0644), 0);
  ASSERT_EQ(::symlink("a(1)", QFile::encodeName(s.ruta("R/d(4)")).constData()), 0);
  ASSERT_EQ(::symlink("no-existe", QFile::encodeName(s.ruta("R/e(5)")).constData()), 0);
  QList<QByteArray> n = Ficheros::listaNombres(s.ruta("R"));
  std::sort(n.begin(), n.end());
  EXPECT_EQ(n, (QList<QByteArray>{"a(1)", "d(4)"}));
}

// A rename by the real name never replaces a file, and a name without the separador has no
// new beginning.
TEST(Ficheros, RenombreDeListadoNoPisaNiInventa) {
  SuiteTemporal s;
  s.escribeConNombre("R", "\xD1u(1)", "viejo");
  s.escribeConNombre("R", "m(1)", "otro");
  s.escribeConNombre("R", "sin", "x");
  const QString carpeta = s.ruta("R");
  const QList<Ficheros::FicheroCarpeta> f = Ficheros::listaFicheros(carpeta);
  const auto de = [&f](const QByteArray& n) {
    return *std::find_if(f.begin(), f.end(),
                         [&n](const Ficheros::FicheroCarpeta& x) { return x.Nombre == n; });
  };
  const Resultado r =
      Ficheros::renombra(carpeta, de("\xD1u(1)"), *Ficheros::cambiaComienzo(de("\xD1u(1)"), '(', "m"));
  EXPECT_EQ(r.codigo, CodigoError::EscrituraFallida);
  EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8("Ñu(1)"))) << r.mensaje.toStdString();
  EXPECT_EQ(s.lee("R/m(1)"), "otro");
  EXPECT_FALSE(Ficheros::cambiaComienzo(de("sin"), '(', "m"));
  EXPECT_TRUE(Ficheros::borra(carpeta, Ficheros::FicheroCarpeta{"ya", "ya-no-esta"})) << "nothing to delete";
}

TEST(Ficheros, CarpetaQueNoSePuedeLeer) {
  SuiteTemporal s;
  const SinPrivilegios sinPrivilegios;
  if (!sinPrivilegios.activo())
    GTEST_SKIP() << "the system keeps root's power over file rights (capset refused)";
  int visitas = 0;
  const auto cuenta = [&visitas](QByteArrayView, QByteArrayView) { ++visitas; };
  Resultado r = Ficheros::recorreFicheros(s.ruta("Falta"), cuenta);
  EXPECT_EQ(r.codigo, CodigoError::FicheroNoExiste);
  EXPECT_TRUE(r.mensaje.contains("Falta")) << r.mensaje.toStdString();

  s.escribe("Cerrada/x(1)", "x");
  ASSERT_EQ(::chmod(QFile::encodeName(s.ruta("Cerrada")).constData(), 0), 0);
  r = Ficheros::recorreFicheros(s.ruta("Cerrada"), cuenta);
  ::chmod(QFile::encodeName(s.ruta("Cerrada")).constData(), 0755);
  EXPECT_EQ(r.codigo, CodigoError::FicheroIlegible);
  EXPECT_TRUE(r.mensaje.contains("Cerrada")) << r.mensaje.toStdString();
  EXPECT_EQ(visitas, 0);
  EXPECT_TRUE(Ficheros::listaFicheros(s.ruta("Falta")).isEmpty());
}

// A listed file removed by another program before it is read gives the missing-file error
// with the name the logic knows.
TEST(Ficheros, FicheroListadoQueOtroBorra) {
  SuiteTemporal s;
  s.escribeConNombre("R", "\xD1u(1)", "x");
  const QList<Ficheros::FicheroCarpeta> f = Ficheros::listaFicheros(s.ruta("R"));
  ASSERT_EQ(f.size(), 1);
  ASSERT_EQ(::unlink((QFile::encodeName(s.ruta("R")) + "/\xD1u(1)").constData()), 0);
  QByteArray d;
  const Resultado r = Ficheros::lee(s.ruta("R"), f[0], d);
  EXPECT_EQ(r.codigo, CodigoError::FicheroNoExiste);
  EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8("Ñu(1)"))) << r.mensaje.toStdString();
}

// A listed file is read whole, byte for byte, whatever its size (none, one byte, around the
// sizes reads come in, large), with its stamp, which a file just written does not have
// settled; a file that is not there has no stamp.
TEST(Ficheros, ListadoSeLeeEnteroConSuSello) {
  SuiteTemporal s;
  s.creaCarpeta("R");
  for (const qsizetype largo : {0, 1, 4095, 4096, 4097, 65537, 3 << 20}) {
    QByteArray bytes(largo, Qt::Uninitialized);
    for (qsizetype i = 0; i < largo; ++i) bytes[i] = static_cast<char>((i * 131 + largo) & 0xff);
    s.escribe("R/F", bytes);
    const Ficheros::FicheroCarpeta f{"F", "F"};
    QByteArray d("lo de antes");
    Ficheros::SelloFichero sello;
    ASSERT_TRUE(Ficheros::lee(s.ruta("R"), f, d, &sello)) << largo;
    EXPECT_EQ(d.size(), largo);
    EXPECT_TRUE(d == bytes) << largo;
    EXPECT_EQ(sello.tamano, largo);
    EXPECT_EQ(Ficheros::sello(s.ruta("R"), f), sello) << largo;
    EXPECT_FALSE(sello.asentado()) << largo;
  }
  EXPECT_FALSE(Ficheros::sello(s.ruta("R"), {"G", "G"}));
}

// A file whose size the system does not give (it says 0) is still read to its end.
TEST(Ficheros, ListadoSinTamanoSeLeeHastaElFin) {
  QByteArray d;
  ASSERT_TRUE(Ficheros::lee(QStringLiteral("/proc/self"), {"status", "status"}, d));
  EXPECT_TRUE(d.startsWith("Name:")) << d.left(40).constData();
  EXPECT_TRUE(d.contains("\nPid:"));
  EXPECT_TRUE(d.endsWith('\n'));
}

// A UTF-8 character anywhere in a name, before, inside or after any block of eight bytes,
// makes the listed name the converted one.
TEST(Ficheros, CaracterUtf8EnCualquierSitioDelNombre) {
  const QByteArray ascii = "P12345678(2024-03-05)10h15m";
  for (qsizetype k = 0; k <= ascii.size(); ++k) {
    SuiteTemporal s;
    QByteArray sistema = ascii, nombre = ascii;
    sistema.insert(k, "\xC3\x91");
    nombre.insert(k, '\xD1');
    s.escribeConNombre("R", sistema, "x");
    const QList<Ficheros::FicheroCarpeta> f = Ficheros::listaFicheros(s.ruta("R"));
    ASSERT_EQ(f.size(), 1) << k;
    EXPECT_EQ(f[0].Nombre, nombre) << k;
    EXPECT_EQ(f[0].NombreSistema, sistema) << k;
  }
}

// Files of the same name in two folders, read one folder after the other and back: each
// read finds the file of its own folder.
TEST(Ficheros, ListadosDeDosCarpetasAlternados) {
  SuiteTemporal s;
  s.escribe("A/F", "de A");
  s.escribe("B/F", "de B");
  const Ficheros::FicheroCarpeta f{"F", "F"};
  for (const char* carpeta : {"A", "B", "A", "A", "B"}) {
    QByteArray d;
    ASSERT_TRUE(Ficheros::lee(s.ruta(carpeta), f, d)) << carpeta;
    EXPECT_EQ(d, "de " + QByteArray(carpeta)) << carpeta;
    EXPECT_EQ(Ficheros::sello(s.ruta(carpeta), f)->tamano, 4) << carpeta;
  }
  Ficheros::SelloFichero sello;
  QByteArray d;
  EXPECT_FALSE(Ficheros::lee(s.ruta("C"), f, d, &sello));
}

// One buffer read into again and again, as a listing does: each read holds exactly its own
// file, shorter or longer than the one before, and bytes that another holder shares with the
// buffer keep what they held.
TEST(Ficheros, MismoBufferParaVariasLecturas) {
  SuiteTemporal s;
  const QList<QByteArray> contenidos = {QByteArray(5000, 'a'), "corto", "", QByteArray(70000, 'b'), "x"};
  for (int i = 0; i < contenidos.size(); ++i) s.escribe("R/F" + QString::number(i), contenidos[i]);
  QByteArray d;
  QList<QByteArray> guardados;
  for (int i = 0; i < contenidos.size(); ++i) {
    const QByteArray nombre = "F" + QByteArray::number(i);
    ASSERT_TRUE(Ficheros::lee(s.ruta("R"), {nombre, nombre}, d)) << i;
    EXPECT_TRUE(d == contenidos[i]) << i << " " << d.size();
    if (i % 2 == 0) guardados.append(d);  // shared: the next read must not write into it
  }
  EXPECT_TRUE(guardados[0] == contenidos[0]);
  EXPECT_TRUE(guardados[1] == contenidos[2]);
  EXPECT_TRUE(guardados[2] == contenidos[4]);
}
