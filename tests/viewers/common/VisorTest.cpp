/*
 * Checks the shared viewer skeleton through the tests' own model. VisorPrueba builds a Visor over
 * a ModeloPrueba, loads the suite's folders, and starts it: LeeNIdioma first, then CargaIdioma.
 * The tests then read language numbers, language texts and result files, and check listings,
 * filters, warnings, counts, messages and folders.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>

#include "ModeloPrueba.h"
#include "SuiteModelo.h"
#include "platform/Ficheros.h"
#include "platform/Reloj.h"
#include "platform/TextosFallo.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/Visor.h"

namespace {

// The shared skeleton with the tests' own model, started from the suite's Programas/Exe.
struct VisorPrueba {
  // modelo is declared before visor, so it is built first and visor gets a reference to a finished
  // model; swapping the two fields would hand visor an unbuilt one.
  explicit VisorPrueba(const SuiteVisor& s) : visor(modelo) { visor.CargaCarpetas(s.carpetaPrograma()); }
  Resultado arranca() {
    // Stops at the first failing step and returns its Resultado, so CargaIdioma never runs with no
    // language number.
    if (Resultado r = visor.LeeNIdioma(); !r) return r;
    return visor.CargaIdioma();
  }
  QList<QByteArray> lista(const QByteArray& ID0) {
    // Each listing starts with no warnings, so avisos holds only the names of files that the last
    // listing could not read.
    avisos.clear();
    return visor.LlenaListado(ID0, false,
                              [this](const QByteArray& n, const Resultado&) { avisos.append(n); });
  }
  ModeloPrueba modelo;
  Visor visor;
  QList<QByteArray> avisos;
};

QByteArray nombreDe(int i) {
  // For example, i = 75 gives "75(2024-03-05)10h15m"; minutes are not padded, so i = 5 gives
  // "10h5m", and the leading i keeps every name unique.
  return QByteArray::number(i) + "(2024-03-05)10h" + QByteArray::number(i % 60) + "m";
}

}  // namespace

TEST(Visor, HoyDelReloj) {
  // The clock is fixed so that CalculaHoy is checked without the real date; 23:59 shows that the
  // last minute still belongs to the same day.
  Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
  EXPECT_EQ(Visor::CalculaHoy(), "2024-03-05");
  Reloj::fija(QDateTime(QDate(2021, 12, 22), QTime(23, 59)));
  EXPECT_EQ(Visor::CalculaHoy(), "2021-12-22");
  // EXPECT failures do not stop the test, so the system clock is always put back for the tests
  // that follow.
  Reloj::usaDelSistema();
}

TEST(Visor, TextosDelShellYDelVisor) {
  SuiteModelo s;
  VisorPrueba v(s);
  // The message is only built when the assertion fails, so arranca then runs a second time to show
  // why.
  ASSERT_TRUE(v.arranca()) << v.arranca().mensaje.toStdString();
  const Visor& x = v.visor;
  // The suite writes each text as its file letter and number, so Etiqueta is General text 121, the
  // description's textoTitulo.
  EXPECT_EQ(x.Etiqueta, "G121");
  // The programs folder is Programas/ joined to General text 2.
  EXPECT_EQ(x.DirProgramas, s.ruta("Programas/G2"));
  EXPECT_EQ(x.TexCmd[0], " I68 ");
  EXPECT_EQ(x.TexCmd[1], " I150 ");
  EXPECT_EQ(x.TexCmd[2], " I73 ");
  EXPECT_EQ(x.TexCmd[3], " I74 ");
  EXPECT_EQ(x.TexCmd[4], " I130 ");
  EXPECT_EQ(x.Caption, "I73 (G121)");
  EXPECT_EQ(x.Label1, "G286");
  const QByteArray mensajes[11] = {" G194 ", " G282 ", " G283 ", " G284 ", " G285 ", "",
                                   "",       "",       " G180 ", " G181 ", "G67"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(x.Mensajes[i], mensajes[i]) << i;
  EXPECT_EQ(v.modelo.TituloHoja, "G121");
  EXPECT_EQ(v.modelo.Cabecera, (QList<QByteArray>{"G299", "I410"}));
  // MensajeFichero puts Mensajes[10] before the name, separated by "\r".
  EXPECT_EQ(x.MensajeFichero("12(x"), "G67\r12(x");
}

TEST(Visor, NumeroDeIdiomaDeComunes) {
  SuiteModelo s(310, 508, 2);
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());
  EXPECT_EQ(v.visor.NIdioma, 2);
  EXPECT_EQ(v.visor.Etiqueta, "G121");

  // The fourth item of Comunes' first record is the language number; 1.5 is not a whole number, so
  // this checks how it is rounded.
  s.escribe("Pref/Comunes", "\"102\",\"57\",#FALSE#,1.5,\"\"\r\n");
  ASSERT_TRUE(v.visor.LeeNIdioma());
  EXPECT_EQ(v.visor.NIdioma, 2);  // halves to even
}

// Only the language number is converted: the other items of the first record may be of
// any kind, as other programs of the machine leave them.
TEST(Visor, ComunesConElementosDeCualquierClase) {
  SuiteModelo s;
  VisorPrueba v(s);
  // Only the third item changes, so every pass must still read 1 from the fourth.
  for (const QByteArray tercero : {"", "#NULL#", "\"no\"", "7", "#TRUE#"}) {
    s.escribe("Pref/Comunes", "\"102\",\"57\"," + tercero + ",1,\"D1\"\r\n");
    ASSERT_TRUE(v.visor.LeeNIdioma()) << tercero.constData();
    EXPECT_EQ(v.visor.NIdioma, 1) << tercero.constData();
  }
  // Every item except the language number is empty or #NULL#.
  s.escribe("Pref/Comunes", "#NULL#,,#NULL#,2,#NULL#\r\n");
  ASSERT_TRUE(v.visor.LeeNIdioma());
  EXPECT_EQ(v.visor.NIdioma, 2);
  s.escribe("Pref/Comunes", "\"102\",\"57\",#FALSE#,\"dos\",\"D1\"\r\n");
  EXPECT_FALSE(v.visor.LeeNIdioma()) << "the language number must be a number";
}

// The model needs General text 299 and Idioma text 410, so a file one text short must stop the
// start.
TEST(Visor, FicherosDeIdiomaQueNoSirven) {
  const struct {
    const char* caso;
    int general, idioma;
  } cortos[] = {
      {"Idioma con 409 textos", 310, 409}, {"General con 298 textos", 298, 508}, {"General vacío", 0, 508}};
  for (const auto& c : cortos) {
    SuiteModelo s(c.general, c.idioma);
    VisorPrueba v(s);
    EXPECT_FALSE(v.arranca()) << c.caso;
  }
  {
    // With 299 and 410 texts the start succeeds, so the limit is exact and not one higher.
    SuiteModelo s(299, 410);  // exactly what the model needs
    VisorPrueba v(s);
    EXPECT_TRUE(v.arranca());
  }
  const struct {
    const char* caso;
    QString fichero;
    QByteArray datos;
  } malos[] = {
      {"cuenta negativa", "Pref/Idioma0", "-1\r\n"},
      {"menos textos que la cuenta", "Pref/General0", "310\r\n\"a\",\"b\"\r\n"},
      {"cuenta que no es número", "Pref/General0", "\"muchos\"\r\n"},
      {"Comunes cortado", "Pref/Comunes", "\"102\",\"57\"\r\n"},
  };
  // Each case breaks a single file of an otherwise good suite, so the failure comes from that file
  // alone.
  for (const auto& c : malos) {
    SuiteModelo s;
    s.escribe(c.fichero, c.datos);
    VisorPrueba v(s);
    EXPECT_FALSE(v.arranca()) << c.caso;
  }
  {
    SuiteModelo s;
    // Without Idioma0 the start fails.
    Ficheros::borra(s.ruta("Pref/Idioma0"));
    VisorPrueba v(s);
    EXPECT_FALSE(v.arranca());
  }
  {
    SuiteModelo s;
    Ficheros::borra(s.ruta("Pref/Comunes"));
    VisorPrueba v(s);
    // Without Comunes, LeeNIdioma alone already fails.
    EXPECT_FALSE(v.visor.LeeNIdioma());
  }
}

TEST(Visor, PartesDelNombreDelFichero) {
  SuiteModelo s;
  s.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  VisorPrueba v(s);
  ASSERT_TRUE(v.visor.LeeFichero("1234(2021-07-22)10h15m"));
  // The ID is the part before '('.
  EXPECT_EQ(v.visor.Fichero.IdFichero, "1234");
  // The date's '-' separators come back as '/'.
  EXPECT_EQ(v.visor.Fichero.FechaFichero, "2021/07/22");
  EXPECT_EQ(v.visor.Fichero.HoraFichero, "10h15m");
  // A name with no file behind it fails to read.
  EXPECT_FALSE(v.visor.LeeFichero("no-existe(2021-07-22)10h15m"));
}

TEST(Visor, FiltroPorPrefijoDelID) {
  SuiteModelo s;
  for (const QByteArray n : {"12(2024-03-05)10h00m", "123(2024-03-05)10h01m", "1A(2024-03-05)10h02m",
                             "AB(2024-03-05)10h03m", "1(2024-03-05)10h04m"})
    s.escribeResultado(n, FicheroPrueba{}.datos());
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());

  const auto ids = [&](const QByteArray& filtro) {
    QList<QByteArray> r;
    const QList<QByteArray> l = v.lista(filtro);
    // The first two lines are the model's two header texts; in each file line the ID sits in
    // characters 1 to 12. The IDs are sorted because the listing follows the folder's order.
    for (qsizetype i = 2; i < l.size(); ++i) r.append(l[i].mid(1, 12).trimmed());
    std::sort(r.begin(), r.end());
    return r;
  };
  EXPECT_EQ(ids(""), (QList<QByteArray>{"1", "12", "123", "1A", "AB"}));
  EXPECT_EQ(ids("12"), (QList<QByteArray>{"12", "123"}));
  // LargoID becomes the length of the filter: "12" gives 2.
  EXPECT_EQ(v.visor.LargoID, 2);
  EXPECT_EQ(ids("ab"), QList<QByteArray>{});  // case counts
  EXPECT_EQ(ids("AB"), QList<QByteArray>{"AB"});
  // A name shorter than the filter never passes.
  EXPECT_EQ(ids("1(2024-03-05)10h04mX"), QList<QByteArray>{});
  // The model counts every file of the folder, whatever the filter.
  EXPECT_EQ(v.visor.NumFicheros, 5);
}

// A result written by a program that names its files in single-byte Windows-1252 (Ñ as the
// byte 209) is listed beside one named in UTF-8, and both are read.
TEST(Visor, NombresDeUnByteSeListanYSeLeen) {
  SuiteModelo s;
  s.escribeConNombre(SuiteModelo::carpeta(), "\xD1u1(2024-03-05)10h00m", FicheroPrueba{}.datos());
  s.escribeConNombre(SuiteModelo::carpeta(), "\xC3\x91u2(2024-03-05)10h01m", FicheroPrueba{}.datos());
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());
  // The filter is given as the single byte, and it matches both names.
  const QList<QByteArray> l = v.lista("\xD1u");
  EXPECT_TRUE(v.avisos.isEmpty());
  // The two header lines plus the two files.
  ASSERT_EQ(l.size(), 2 + 2);
  QList<QByteArray> ids = {l[2].mid(1, 12).trimmed(), l[3].mid(1, 12).trimmed()};
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (QList<QByteArray>{"\xD1u1", "\xD1u2"}));
}

TEST(Visor, FicherosIlegiblesSeAvisanYSeSaltan) {
  SuiteModelo s;
  FicheroPrueba doce;
  // A head that counts 12 text lines, with 12 lines written, is refused when read.
  doce.lineas = QList<QByteArray>(12, "x");
  doce.C = "12";
  s.escribeResultado("12(2024-03-05)10h00m", FicheroPrueba{}.datos());
  s.escribeResultado("sin-parentesis", FicheroPrueba{}.datos());
  s.escribeResultado("13(2024-03-05)10h00m", doce.datos());
  s.escribeResultado("14(2024-03-05)10h00m", "");
  s.escribeResultado("15(2024-03-05)10h00m", FicheroPrueba{}.datos());
  s.creaCarpeta(SuiteModelo::carpeta() + "/16(una carpeta)");
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());
  const QList<QByteArray> l = v.lista("");
  // Only 12 and 15 are listed. The name without '(', the 12-line head and the empty file are
  // warned about. The sub-folder is neither listed nor warned about.
  EXPECT_EQ(l.size(), 2 + 2);
  std::sort(v.avisos.begin(), v.avisos.end());
  EXPECT_EQ(v.avisos, (QList<QByteArray>{"13(2024-03-05)10h00m", "14(2024-03-05)10h00m", "sin-parentesis"}));
  EXPECT_EQ(v.visor.NumFicheros, 5);  // files only: the sub-folder is no file
}

// A damaged item is quoted only in part: the message of a 20 KB item stays a line long.
TEST(Visor, ElementoDanadoSeCitaSoloEnParte) {
  SuiteModelo s;
  FicheroPrueba f;
  // The head's third item starts with byte 1 and runs to 20000 bytes; file 13 instead carries a
  // 20001-byte value that is no number.
  f.C = "\x01" + QByteArray(20000, 'Z');
  s.escribeResultado("12(2024-03-05)10h00m", f.datos());
  f.C = "2";
  f.valor = QByteArray(20000, '9') + "x";
  s.escribeResultado("13(2024-03-05)10h00m", f.datos());
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());
  for (const QByteArray& n : {QByteArray("12(2024-03-05)10h00m"), QByteArray("13(2024-03-05)10h00m")}) {
    const Resultado r = v.visor.LeeFichero(n);
    ASSERT_FALSE(r) << n.constData();
    EXPECT_LT(r.mensaje.size(), 200) << r.mensaje.left(300).toStdString();
    EXPECT_TRUE(r.mensaje.contains(QString::fromLatin1(n))) << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("..."))) << r.mensaje.toStdString();
    // The message must name the file, cut the item with "...", and drop the control byte.
    EXPECT_FALSE(r.mensaje.contains(QChar(1)));
  }
}

TEST(Visor, CarpetaConMilesDeFicheros) {
  SuiteModelo s;
  const QByteArray bueno = FicheroPrueba{}.datos();
  // Every third file (i % 3 == 0) is cut to 40 bytes: of 3000 files, 1000 fail and 2000 are
  // listed.
  for (int i = 0; i < 3000; ++i) s.escribeResultado(nombreDe(i), i % 3 == 0 ? bueno.left(40) : bueno);
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());
  const QList<QByteArray> l = v.lista("");
  EXPECT_EQ(l.size(), 2 + 2000);
  EXPECT_EQ(v.avisos.size(), 1000);
  EXPECT_EQ(v.visor.NumFicheros, 3000);
  // The list follows the folder's own order.
  const QList<QByteArray> orden = Ficheros::listaNombres(v.visor.DirResultados);
  qsizetype linea = 2;
  for (const QByteArray& n : orden) {
    if (v.avisos.contains(n)) continue;
    // Walking the folder's names and skipping the warned ones, each listed line must match the
    // next name up to its '('.
    ASSERT_EQ(l[linea++].mid(1, 12).trimmed(), n.left(n.indexOf('(')));
  }
}

TEST(Visor, CarpetaDeResultadosQueNoExiste) {
  SuiteModelo s;
  VisorPrueba v(s);
  ASSERT_TRUE(v.arranca());
  v.visor.DirResultados = s.ruta("Resultados/NoHay");
  // A missing results folder leaves only the two header lines and counts no files.
  EXPECT_EQ(v.lista("").size(), 2);
  EXPECT_EQ(v.visor.NumFicheros, 0);
}

TEST(Visor, CarpetaDeResultadosQueFaltaEnSuIdioma) {
  // Language 0 gives the Spanish message; both 1 and 3 give the English one.
  for (const int idioma : {0, 1, 3}) {
    SuiteModelo s(310, 508, idioma);
    VisorPrueba v(s);
    ASSERT_TRUE(v.arranca());
    EXPECT_TRUE(v.visor.HayCarpetaResultados());
    ASSERT_TRUE(QDir(s.ruta(SuiteModelo::carpeta())).removeRecursively());
    EXPECT_FALSE(v.visor.HayCarpetaResultados());
    EXPECT_TRUE(v.lista("").size() == 2 && v.avisos.isEmpty());
    const QString carpeta = QDir::toNativeSeparators(s.ruta(SuiteModelo::carpeta()));
    EXPECT_EQ(v.visor.MensajeSinCarpeta(),
              idioma == 0
                  ? "No se encuentra la carpeta de resultados:\r" + carpeta +
                        "\rEl listado queda vacío. ZEL Test crea esta carpeta al arrancar: ábralo una vez."
                  : "The results folder cannot be found:\r" + carpeta +
                        "\rThe list stays empty. ZEL Test creates this folder when it starts: open it once.")
        << idioma;
  }
}

// General with the viewers' numbering, text 2 (the help folder) given.
QByteArray generalConAyuda(int cuenta, const QByteArray& ayuda) {
  // The first record holds the count, then one record per text; text k is "G" and k, except text
  // 2.
  EscritorRegistro e;
  e.entero(cuenta).finRegistro();
  for (int k = 1; k <= cuenta; ++k) e.texto(k == 2 ? ayuda : "G" + QByteArray::number(k)).finRegistro();
  return e.datos();
}

// The help folder (where the help picture is read) stays inside the programs folder.
TEST(Visor, CarpetaDeAyudaFueraDeLaSuiteNoSeToma) {
  for (int n : {0, 1}) {
    SuiteModelo s(310, 508, n);
    // "../../x" would leave the programs folder, so the viewer keeps its own folder: Ayuda for
    // language 0, Help for language 1.
    s.escribe("Pref/General" + QString::number(n), generalConAyuda(310, "../../x"));
    VisorPrueba v(s);
    ASSERT_TRUE(v.arranca());
    EXPECT_EQ(v.visor.DirProgramas, s.ruta(n == 0 ? "Programas/Ayuda" : "Programas/Help"));
  }
}

// A viewer's messages of failed file operations follow its language: from General when it
// has them, else built in.
TEST(Visor, TextosDeFallosDeFicheros) {
  const QString falta = QStringLiteral("/no/hay/x");
  auto mensaje = [&] {
    QByteArray d;
    // Ficheros::lee is called with no viewer, so its failure texts are shared by the whole
    // process.
    return Ficheros::lee(falta, d).mensaje;
  };
  {
    // With 342 General texts the message is built from General texts 331 and 339.
    SuiteModelo s(342, 508, 1);
    VisorPrueba v(s);
    ASSERT_TRUE(v.arranca());
    EXPECT_EQ(mensaje(), "G331 " + falta + ": G339");
  }
  {
    // With only 310 texts the built-in English texts are used for language 1.
    SuiteModelo s(310, 508, 1);
    VisorPrueba v(s);
    ASSERT_TRUE(v.arranca());
    EXPECT_EQ(mensaje(), "Cannot read the file " + falta + ": the folder does not exist");
  }
  // Puts the fixed failure texts back, so the texts loaded here do not reach later tests.
  TextosFallo::PonFijos();
}
