// The sessions and tests of a patient, found by file name in a temporary suite's seven
// result folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>

#include "SinPrivilegios.h"
#include "SuiteResultados.h"
#include "platform/Ficheros.h"

namespace {

// Rows of the test table, indexing SuiteResultados::kCarpetas and kCabe in the same order.
constexpr int AV = 0, Estereo = 1, CSF = 2, Dispar = 3, Vergencias = 4;

// A result file to create: its test row and its name as the logic sees it.
struct Fichero {
  int prueba;
  QByteArray nombre;
};

// One case: caso names the instantiated test, and both expected lists are compared whole, order
// included.
struct CasoSesiones {
  const char* caso;
  QByteArray id;
  QList<Fichero> ficheros;
  QList<QByteArray> sesiones;  // what BuscaSesiones lists
  QList<QByteArray> pruebas;   // what BuscaPruebas lists
};

class BusquedaDeSesiones : public ::testing::TestWithParam<CasoSesiones> {};

// BuscaSesiones must also set NumSesiones to its list's length, and neither search may record an
// error.
TEST_P(BusquedaDeSesiones, ListaFechasYPruebas) {
  SuiteResultados r;
  for (const Fichero& f : GetParam().ficheros) r.pon(f.prueba, f.nombre);
  EXPECT_EQ(r.s.BuscaSesiones(GetParam().id), GetParam().sesiones);
  EXPECT_EQ(r.s.NumSesiones, GetParam().sesiones.size());
  EXPECT_EQ(r.s.BuscaPruebas(GetParam().id), GetParam().pruebas);
  EXPECT_TRUE(r.s.Errores.isEmpty());
}

// A name counts only when the exact ID, case included, is followed at once by "(". The session is
// at most ten bytes after it, so "ab1(ayer)" gives "ayer)", and "ab1(" gives a test but no
// session. Sessions come newest first, with both date forms compared as dates and other text last.
// Tests come once each, in table order.
INSTANTIATE_TEST_SUITE_P(
    SesionesPaciente, BusquedaDeSesiones,
    ::testing::Values(
        CasoSesiones{"sinParentesis", "ab1", {{AV, "ab1 2024-03-05"}, {AV, "ab1"}}, {}, {}},
        CasoSesiones{"fechaVacia", "ab1", {{AV, "ab1("}}, {}, {"Agudeza Visual"}},
        CasoSesiones{"mayusculasCuentan",
                     "AB1",
                     {{AV, "ab1(2024-03-05)10h15m"}, {CSF, "AB1(2024-03-06)10h15m"}},
                     {"2024-03-06"},
                     {"CSF"}},
        CasoSesiones{"otroPacienteConElMismoComienzo",
                     "ab1",
                     {{AV, "ab12(2024-03-05)10h15m"}, {AV, "ab1(2024-03-04)10h15m"}},
                     {"2024-03-04"},
                     {"Agudeza Visual"}},
        CasoSesiones{
            "tresResultadosUnaSesion",
            "ab1",
            {{AV, "ab1(2024-03-05)10h40m"}, {AV, "ab1(2024-03-05)09h05m"}, {Dispar, "ab1(2024-03-05)09h30m"}},
            {"2024-03-05"},
            {"Agudeza Visual", "Disparidad"}},
        CasoSesiones{"nuevasPrimeroEnLasDosFormas",
                     "ab1",
                     {{AV, "ab1(20-11-2011)10h15m"},
                      {Estereo, "ab1(2012-03-06)10h15m"},
                      {CSF, "ab1(05-03-2012)10h15m"},
                      {Vergencias, "ab1(ayer)"},
                      {Vergencias, "ab1(2011-11-21)10h15m.txt"}},
                     {"2012-03-06", "05-03-2012", "2011-11-21", "20-11-2011", "ayer)"},
                     {"Agudeza Visual", "Estereotest", "CSF", "Vergencias"}},
        CasoSesiones{
            "idVacio", "", {{AV, "(2024-03-05)10h15m"}, {AV, "ab1(2024-03-06)10h15m"}}, {"2024-03-05"}, {}},
        // The ID part ends at the first "(": an ID holding one never matches a name that
        // begins with it.
        CasoSesiones{
            "idConParentesis", "a(b", {{AV, "a(b(2024-03-05)10h15m"}, {AV, "a(2024-03-06)10h15m"}}, {}, {}},
        // A name with an extension and one too short for its time still count.
        CasoSesiones{"nombresCortos",
                     "x",
                     {{Estereo, "x(2024-03-05)1"}, {Estereo, "x(2024-03"}},
                     {"2024-03-05", "2024-03"},
                     {"Estereotest"}}),
    [](const ::testing::TestParamInfo<CasoSesiones>& i) { return std::string(i.param.caso); });

// A result written with a single-byte name (Ñ as one byte) and one written in UTF-8 are
// both the patient's; each is opened by the name it really has.
TEST(SesionesPaciente, NombresDeUnoYDeDosBytes) {
  // One name on disk holds the single byte, the other its two-byte UTF-8 form.
  SuiteResultados r;
  r.ponConNombre(AV, "\xD1u(2024-03-05)10h15m", SuiteResultados::Cabeza("1", {"de un byte"}));
  r.ponConNombre(Dispar, "\xC3\x91u(2024-03-06)11h00m", SuiteResultados::Cabeza("1", {"de dos bytes"}));
  EXPECT_EQ(r.s.BuscaSesiones("\xD1u"), (QList<QByteArray>{"2024-03-06", "2024-03-05"}));
  // BuscaSesionesPrueba searches only the folder of PruebaActual, so it is set first.
  r.s.PruebaActual = AV;
  ASSERT_EQ(r.s.BuscaSesionesPrueba("\xD1u"), QList<QByteArray>{"2024-03-05"});
  EXPECT_EQ(r.s.Enlaces[0], "\xD1u(2024-03-05)10h15m");
  QByteArray d;
  ASSERT_TRUE(r.s.LeeEnlace(0, d));
  EXPECT_TRUE(d.contains("de un byte"));
  // Session 0 is the newest date listed by BuscaSesiones above, 2024-03-06. A row is the text
  // after ")" followed by the test name.
  ASSERT_EQ(r.s.BuscaPruebasSesion("\xD1u", 0), QList<QByteArray>{"11h00m Disparidad"});
  // Enlaces keeps the single-byte name even for the UTF-8 file, and LeeEnlace still reads that
  // file's content.
  EXPECT_EQ(r.s.Enlaces[0], "\xD1u(2024-03-06)11h00m");
  ASSERT_TRUE(r.s.LeeEnlace(0, d));
  EXPECT_TRUE(d.contains("de dos bytes"));
}

class PruebasDeUnaSesion : public ::testing::Test {
 protected:
  // Two tests at the same 10h40m, an earlier result that day, one the day before, and one of ab2
  // that a search for ab1 must skip.
  void SetUp() override {
    r.pon(Dispar, "ab1(2024-03-05)10h40m");
    r.pon(AV, "ab1(2024-03-05)10h40m");
    r.pon(AV, "ab1(2024-03-05)09h05m");
    r.pon(CSF, "ab1(2024-03-04)08h00m");
    r.pon(CSF, "ab2(2024-03-05)08h00m");
    // The session numbers below index this list: 0 is 2024-03-05 and 1 is 2024-03-04.
    ASSERT_EQ(r.s.BuscaSesiones("ab1"), (QList<QByteArray>{"2024-03-05", "2024-03-04"}));
  }
  SuiteResultados r;
};

TEST_F(PruebasDeUnaSesion, PorHora) {
  // Rows sort by their text, hour first, so the two 10h40m rows fall back on the test name.
  EXPECT_EQ(r.s.BuscaPruebasSesion("ab1", 0),
            (QList<QByteArray>{"09h05m Agudeza Visual", "10h40m Agudeza Visual", "10h40m Disparidad"}));
  EXPECT_EQ(r.s.FechaSesion, "2024-03-05");
  EXPECT_EQ(r.s.SesionActual, 0);
  EXPECT_EQ(r.s.UltEnlace, 2);
  // The names and tests moved with their lines.
  EXPECT_EQ(r.s.Enlaces.mid(0, 3),
            (QList<QByteArray>{"ab1(2024-03-05)09h05m", "ab1(2024-03-05)10h40m", "ab1(2024-03-05)10h40m"}));
  // Rows 1 and 2 share a file name, so only PruebaEnlace tells the AV and Dispar folders apart.
  EXPECT_EQ(r.s.PruebaEnlace.mid(0, 3), (QList<int>{AV, AV, Dispar}));
}

TEST_F(PruebasDeUnaSesion, EnOrdenDeLaTablaSinOrdenPorHora) {
  // Without the hour order, rows follow the test table, AV before Dispar, whatever their hours.
  r.s.OrdenPorHora = false;
  const QList<QByteArray> l = r.s.BuscaPruebasSesion("ab1", 0);
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(r.s.PruebaEnlace.mid(0, 3), (QList<int>{AV, AV, Dispar}));
  EXPECT_EQ(l[2], "10h40m Disparidad");
  // Within one test, as the folder lists them.
  QList<QByteArray> orden;
  // mid(15) drops the fifteen bytes of "ab1(2024-03-05)", leaving for example "09h05m". The AV
  // folder holds only these two files.
  for (const QByteArray& n : Ficheros::listaNombres(r.s.CarpetaDe(AV)))
    orden.append(n.mid(15) + " Agudeza Visual");
  EXPECT_EQ(l.mid(0, 2), orden);
}

TEST_F(PruebasDeUnaSesion, OtraSesionYFilaSinSesion) {
  EXPECT_EQ(r.s.BuscaPruebasSesion("ab1", 1), QList<QByteArray>{"08h00m CSF"});
  EXPECT_EQ(r.s.Enlaces[0], "ab1(2024-03-04)08h00m");
  // A session number past the end (2 of two) or below zero gives no rows and leaves UltEnlace at
  // -1.
  EXPECT_TRUE(r.s.BuscaPruebasSesion("ab1", 2).isEmpty());
  EXPECT_TRUE(r.s.BuscaPruebasSesion("ab1", -1).isEmpty());
  EXPECT_EQ(r.s.UltEnlace, -1);
}

TEST(SesionesPaciente, FechasDeUnaPrueba) {
  SuiteResultados r;
  r.pon(CSF, "ab1(2011-11-20)10h00m");
  r.pon(CSF, "ab1(2012-03-05)10h00m");
  r.pon(CSF, "ab1(2012-03-05)11h00m");
  r.pon(CSF, "ab1(06-03-2012)11h00m");
  // The only AV result, which the CSF search must leave out.
  r.pon(AV, "ab1(2013-01-01)11h00m");
  r.s.PruebaActual = CSF;
  const QList<QByteArray> l = r.s.BuscaSesionesPrueba("ab1");
  // 06-03-2012 is the newest date. Each file is its own row, so 2012-03-05 appears twice.
  EXPECT_EQ(l, (QList<QByteArray>{"06-03-2012", "2012-03-05", "2012-03-05", "2011-11-20"}));
  EXPECT_EQ(r.s.UltEnlace, 3);
  EXPECT_EQ(r.s.Enlaces[0], "ab1(06-03-2012)11h00m");
  EXPECT_EQ(r.s.Enlaces[3], "ab1(2011-11-20)10h00m");
  // The two rows of one date keep the folder's order.
  QList<QByteArray> mismoDia;
  // Same-day rows keep the order the folder lists them in, so the expected pair is taken from that
  // listing.
  for (const QByteArray& n : Ficheros::listaNombres(r.s.CarpetaDe(CSF)))
    if (n.contains("2012-03-05")) mismoDia.append(n);
  EXPECT_EQ(r.s.Enlaces.mid(1, 2), mismoDia);
  EXPECT_EQ(r.s.PruebaEnlace.mid(0, 4), (QList<int>{CSF, CSF, CSF, CSF}));
}

TEST(SesionesPaciente, OrdenesDeLasDosTablas) {
  SesionesPaciente s;
  // The default object already has rows in Sesiones, FechaEnlace and Enlaces to assign into.
  s.Sesiones[0] = "20-11-2011";
  s.Sesiones[1] = "05-03-2012";
  s.Sesiones[2] = "2012-03-06";
  // OrdenaFicheros(1) sorts rows 0 and 1 newest first, 2012 before 2011, and leaves row 2 alone.
  s.OrdenaFicheros(1);
  EXPECT_EQ(s.Sesiones.mid(0, 3), (QList<QByteArray>{"05-03-2012", "20-11-2011", "2012-03-06"}))
      << "only rows 0 to the last index are sorted";
  s.FechaEnlace[0] = "2011-11-20";
  s.Enlaces[0] = "a";
  s.FechaEnlace[1] = "2012-03-05";
  s.Enlaces[1] = "b";
  s.UltEnlace = 1;
  // Sorts rows 0 to UltEnlace by FechaEnlace, newest first, and moves each Enlaces entry with its
  // date.
  s.OrdenaSesiones();
  EXPECT_EQ(s.FechaEnlace.mid(0, 2), (QList<QByteArray>{"2012-03-05", "2011-11-20"}));
  EXPECT_EQ(s.Enlaces.mid(0, 2), (QList<QByteArray>{"b", "a"}));
}

// The tables grow by 100 and keep everything: no list is cut at 100, 500 or 1000.
TEST(SesionesPaciente, TablasQueCrecen) {
  SuiteResultados r;
  for (int d = 0; d < 102; ++d)
    r.pon(d % 2 ? AV : CSF, "p(" + QDate(2020, 1, 1).addDays(d).toString(Qt::ISODate).toLatin1() + ")10h00m");
  const QList<QByteArray> sesiones = r.s.BuscaSesiones("p");
  ASSERT_EQ(sesiones.size(), 102);
  // 102 rows pass the first 100, so the table grew once by 100. Sesiones holds MaxFicheros plus
  // one.
  EXPECT_EQ(r.s.MaxFicheros, 200);
  EXPECT_EQ(r.s.Sesiones.size(), 201);
  // 2020-01-01 plus 101 days, February 2020 having 29, is 2020-04-11.
  EXPECT_EQ(sesiones.front(), "2020-04-11");
  EXPECT_EQ(sesiones.back(), "2020-01-01");

  SuiteResultados muchos;
  for (int k = 0; k < 1200; ++k) {
    // k up to 1199 gives hours 10h00 to 29h59, two digits each, so text order is time order.
    const QByteArray hora =
        QByteArray::number(10 + k / 60) + 'h' + QByteArray::number(k % 60).rightJustified(2, '0');
    muchos.pon(Vergencias, "q(2021-07-22)" + hora + "m-" + QByteArray::number(k));
    muchos.pon(Vergencias, "q(" + QDate(2000, 1, 1).addDays(k).toString("dd-MM-yyyy").toLatin1() + ")10h00m");
  }
  // One session for 2021-07-22 and one for each of the 1200 other days.
  EXPECT_EQ(muchos.s.BuscaSesiones("q").size(), 1201);
  muchos.s.PruebaActual = Vergencias;
  const QList<QByteArray> fechas = muchos.s.BuscaSesionesPrueba("q");
  ASSERT_EQ(fechas.size(), 2400);
  EXPECT_EQ(muchos.s.MaxEnlaces, 2400);
  // Rows 0 to 1199 are 2021-07-22. Row 1200 is the newest other day, 1199 days after 2000-01-01.
  EXPECT_EQ(fechas[1199], "2021-07-22");
  EXPECT_EQ(fechas[1200], QDate(2000, 1, 1).addDays(1199).toString("dd-MM-yyyy").toLatin1());
  EXPECT_EQ(fechas.back(), "01-01-2000");
  const QList<QByteArray> pruebas = muchos.s.BuscaPruebasSesion("q", 0);
  ASSERT_EQ(pruebas.size(), 1200);
  EXPECT_TRUE(std::is_sorted(pruebas.begin(), pruebas.end()));
  EXPECT_EQ(muchos.s.UltEnlace, 1199);
}

// A folder that cannot be listed is reported by name; the others still give their results.
TEST(SesionesPaciente, CarpetaIlegible) {
  SuiteResultados r;
  r.pon(AV, "ab1(2024-03-05)10h00m");
  // A file where the folder should be cannot be listed, whoever runs the test.
  QDir(r.s.CarpetaDe(CSF)).removeRecursively();
  r.escribe(r.carpeta(CSF), "no soy una carpeta");
  EXPECT_EQ(r.s.BuscaSesiones("ab1"), QList<QByteArray>{"2024-03-05"});
  ASSERT_EQ(r.s.Errores.size(), 1);
  EXPECT_EQ(r.s.Errores[0].codigo, CodigoError::FicheroIlegible);
  EXPECT_TRUE(r.s.Errores[0].mensaje.contains("CSF")) << r.s.Errores[0].mensaje.toStdString();
  // A missing folder just holds nothing.
  QFile::remove(r.s.CarpetaDe(CSF));
  EXPECT_EQ(r.s.BuscaSesiones("ab1"), QList<QByteArray>{"2024-03-05"});
  // Each search starts Errores anew, so the error of the previous call is gone.
  EXPECT_TRUE(r.s.Errores.isEmpty());
}

TEST(SesionesPaciente, CarpetaSinPermiso) {
  SuiteResultados r;
  // chmod 0 closes the folder only once SinPrivilegios has taken root's override away, and
  // otherwise the test is skipped.
  const SinPrivilegios sinPrivilegios;
  if (!sinPrivilegios.activo())
    GTEST_SKIP() << "the system keeps root's power over file rights (capset refused)";
  r.pon(AV, "ab1(2024-03-05)10h00m");
  r.pon(CSF, "ab1(2024-03-06)10h00m");
  const QByteArray csf = QFile::encodeName(r.s.CarpetaDe(CSF));
  // Rights go back to 0755 right after the search, before any ASSERT can end the test with the
  // folder closed.
  ASSERT_EQ(::chmod(csf.constData(), 0), 0);
  const QList<QByteArray> l = r.s.BuscaPruebas("ab1");
  ::chmod(csf.constData(), 0755);
  // Only AV is listed, and the closed folder gives one error.
  EXPECT_EQ(l, QList<QByteArray>{"Agudeza Visual"});
  ASSERT_EQ(r.s.Errores.size(), 1);
}

}  // namespace
