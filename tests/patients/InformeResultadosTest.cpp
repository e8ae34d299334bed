// The report of a session or a test from the head texts of its result files, and its pages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "SinPrivilegios.h"
#include "SuiteResultados.h"
#include "patients/CabeceraResultado.h"
#include "patients/InformeResultados.h"

namespace {

// These are the test numbers passed to SuiteResultados::pon; the session report names test Dispar
// + 1 Vergencias.
constexpr int AV = 0, CSF = 2, Dispar = 3;

QList<QByteArray> lineas(const InformeResultados& inf) { return inf.LineasInforme.mid(1, inf.UltLinea); }

// One head text: its bytes, the expected count N, the text lines read and whether the file held
// all N of them.
struct CasoCabeza {
  const char* caso;
  QByteArray datos;
  int N;
  QList<QByteArray> texto;
  bool completa;
};

class CabezasDeResultado : public ::testing::TestWithParam<CasoCabeza> {};

TEST_P(CabezasDeResultado, LeeLoQueHay) {
  const CabeceraResultado c = CabeceraResultado::Lee(GetParam().datos);
  EXPECT_EQ(c.N, GetParam().N);
  EXPECT_EQ(c.TextoResultado, GetParam().texto);
  EXPECT_EQ(c.Completa, GetParam().completa);
}

// A quoted count is read; a negative count is taken by its size, so -3 gives 3; a non-numeric
// count reads as 0; and 2.5 rounds to 2, so two lines are read. A file with too few lines keeps
// what was read but is marked incomplete, and an unclosed quote drops the text.
INSTANTIATE_TEST_SUITE_P(
    CabeceraResultado, CabezasDeResultado,
    ::testing::Values(
        CasoCabeza{"desnudo", SuiteResultados::Cabeza("2", {"uno", "dos"}), 2, {"uno", "dos"}, true},
        CasoCabeza{"entreComillas", SuiteResultados::Cabeza("\"1\"", {"uno"}), 1, {"uno"}, true},
        CasoCabeza{"negativo", SuiteResultados::Cabeza("-3", {"a", "b", "c"}), 3, {"a", "b", "c"}, true},
        CasoCabeza{"noNumerico", SuiteResultados::Cabeza("\"x\"", {"a"}), 0, {}, true},
        CasoCabeza{"mediosAlPar", SuiteResultados::Cabeza("2.5", {"a", "b", "c"}), 2, {"a", "b"}, true},
        CasoCabeza{"faltanLineas", "\"A\",\"B\",4\r\n\"a\"\r\n\"b\"\r\n", 4, {"a", "b"}, false},
        CasoCabeza{"vacio", "", 0, {}, false},
        CasoCabeza{"comillaSinCerrar", "\"A\",\"B\",2\r\n\"a\r\n", 2, {}, false}),
    [](const ::testing::TestParamInfo<CasoCabeza>& i) { return std::string(i.param.caso); });

class InformeDeResultados : public ::testing::Test {
 protected:
  SuiteResultados r;
  InformeResultados inf;
};

TEST_F(InformeDeResultados, DeUnaSesion) {
  // Only ab1's files of the chosen date go in: neither the 2024-03-04 file nor the ab12 file
  // appears.
  r.pon(AV, "ab1(2024-03-05)10h40m", SuiteResultados::Cabeza("3", {"AV 0,8", "", "OD 1,0"}));
  r.pon(AV, "ab1(2024-03-04)10h40m", SuiteResultados::Cabeza("1", {"otra sesión"}));
  r.pon(AV, "ab12(2024-03-05)10h40m", SuiteResultados::Cabeza("1", {"otro paciente"}));
  r.pon(CSF, "ab1(2024-03-05)11h00m", SuiteResultados::Cabeza("0", {}));
  r.pon(Dispar, "ab1(2024-03-05)12h00m", SuiteResultados::Cabeza("\"x\"", {"no"}));
  r.pon(Dispar + 1, "ab1(2024-03-05)12h30m", SuiteResultados::Cabeza("2", {"", "segunda"}));
  // The newest date is listed first, so session 0 is 2024-03-05.
  ASSERT_EQ(r.s.BuscaSesiones("ab1").first(), "2024-03-05");
  r.s.SesionActual = 0;
  inf.CargaInformeSesion(r.s, "ab1");
  // Each file opens a block with a blank line and its blank text lines are dropped. A file with no
  // first text line shows its test's name instead, whether from a count of 0, a non-numeric count
  // or an empty first line.
  EXPECT_EQ(lineas(inf), (QList<QByteArray>{"", "AV 0,8", "OD 1,0", "", "CSF", "", "Dispar", "", "Vergencias",
                                            "segunda"}));
  EXPECT_EQ(inf.NumPaginas, 1);
  EXPECT_EQ(inf.LineasInforme[0], "P0");
  // P1 follows the last line and closes the only page.
  EXPECT_EQ(inf.LineasInforme[inf.UltLinea + 1], "P1");
}

TEST_F(InformeDeResultados, DeUnaPruebaConSusFechas) {
  r.pon(CSF, "ab1(2024-03-05)10h40m", SuiteResultados::Cabeza("2", {"", "tarde"}));
  r.pon(CSF, "ab1(2024-03-06)10h40m", SuiteResultados::Cabeza("-2", {"nueva", "detalle"}));
  r.pon(CSF, "ab1(2024-03-04)10h40m", SuiteResultados::Cabeza("0", {}));
  r.s.PruebaActual = CSF;
  r.s.BuscaSesionesPrueba("ab1");
  inf.CargaInformePrueba(r.s);
  // The newest date comes first, and each block's first line is preceded by its date and " - ";
  // the file with no lines shows only the test name.
  EXPECT_EQ(lineas(inf), (QList<QByteArray>{"", "2024-03-06 - nueva", "detalle", "", "2024-03-05 - CSF",
                                            "tarde", "", "CSF"}));
}

// A file gone between the listing and the report, or that cannot be opened, is named;
// one that ends early shows what it holds; one with more than 21 lines shows them all.
TEST_F(InformeDeResultados, LimitesDeLosFicheros) {
  QList<QByteArray> largas;
  for (int k = 0; k < 30; ++k) largas.append("linea " + QByteArray::number(k));
  r.pon(AV, "ab1(2024-03-06)10h00m", SuiteResultados::Cabeza("30", largas));
  r.pon(AV, "ab1(2024-03-05)10h00m", "\"A\",\"B\",5\r\n\"solo una\"\r\n");
  r.pon(AV, "ab1(2024-03-04)10h00m", SuiteResultados::Cabeza("1", {"borrada"}));
  // A head line alone, with 5 lines declared and none given, shows only the test name.
  r.pon(AV, "ab1(2024-03-03)10h00m", "\"A\",\"B\",5\r\n");
  r.s.PruebaActual = AV;
  r.s.BuscaSesionesPrueba("ab1");
  ASSERT_TRUE(QFile::remove(r.ruta(r.carpeta(AV) + "/ab1(2024-03-04)10h00m")));
  // A file that cannot be read shows as its date, its name and this text, as the expected
  // 2024-03-04 line spells out.
  inf.TextoIlegible = " no se puede leer";
  inf.CargaInformePrueba(r.s);
  QList<QByteArray> esperadas = {""};
  esperadas.append("2024-03-06 - linea 0");
  esperadas.append(largas.mid(1));
  esperadas.append(
      {"", "2024-03-05 - solo una", "", "2024-03-04 - ab1(2024-03-04)10h00m no se puede leer", "", "AV"});
  EXPECT_EQ(lineas(inf), esperadas);
}

TEST_F(InformeDeResultados, FicheroSinPermiso) {
  const SinPrivilegios sinPrivilegios;
  if (!sinPrivilegios.activo())
    GTEST_SKIP() << "the system keeps root's power over file rights (capset refused)";
  r.pon(Dispar, "ab1(2024-03-05)10h00m", SuiteResultados::Cabeza("1", {"cerrado"}));
  // Mode 0 makes the file unreadable once SinPrivilegios has dropped root's power over file
  // rights.
  ASSERT_EQ(::chmod(QFile::encodeName(r.ruta(r.carpeta(Dispar) + "/ab1(2024-03-05)10h00m")).constData(), 0),
            0);
  r.s.BuscaSesiones("ab1");
  r.s.SesionActual = 0;
  inf.CargaInformeSesion(r.s, "ab1");
  // With TextoIlegible left as built, the unreadable file shows as its name followed by " ?", with
  // no date in a session report.
  EXPECT_EQ(lineas(inf), (QList<QByteArray>{"", "ab1(2024-03-05)10h00m ?"}));
}

// Reports of given block lengths (each block a blank line and its text lines): where the
// page markers fall, and that every line is on exactly one page, in order.
struct CasoPaginas {
  const char* caso;
  QList<int> bloques;  // text lines of each file
  QList<int> marcas;   // expected entries of P1 ... P(n-1)
  int paginas;
};

class PaginasDelInforme : public ::testing::TestWithParam<CasoPaginas> {};

TEST_P(PaginasDelInforme, CortaEntreFicheros) {
  InformeResultados inf;
  QList<QByteArray> todas;
  // Block b is a blank line followed by bloques[b] lines named f<b>l<k>.
  for (qsizetype b = 0; b < GetParam().bloques.size(); ++b) {
    todas.append("");
    for (int k = 0; k < GetParam().bloques[b]; ++k)
      todas.append("f" + QByteArray::number(b) + "l" + QByteArray::number(k));
  }
  for (qsizetype i = 0; i < todas.size(); ++i) {
    // Whenever the line table runs out, it grows to a hundred slots past the line being written.
    if (i + 1 >= inf.LineasInforme.size()) inf.LineasInforme.resize(i + 101);
    inf.LineasInforme[i + 1] = todas[i];
  }
  inf.UltLinea = static_cast<int>(todas.size());
  inf.Pagina();
  ASSERT_EQ(inf.NumPaginas, GetParam().paginas);
  EXPECT_EQ(inf.Marcas.mid(1, inf.NumPaginas - 1), GetParam().marcas);
  EXPECT_EQ(inf.LineasInforme[0], "P0");
  // The final marker, P<NumPaginas>, sits right after the last line.
  EXPECT_EQ(inf.LineasInforme[inf.UltLinea + 1], "P" + QByteArray::number(inf.NumPaginas));
  // The pages joined, with a blank line where each marker stands, give the report back.
  QList<QByteArray> juntas;
  for (int n = 1; n <= inf.NumPaginas; ++n) {
    const QList<QByteArray> p = inf.LineasDePagina(n);
    // No page is empty unless the whole report is.
    EXPECT_EQ(p.isEmpty(), todas.isEmpty()) << "page " << n;
    // A report that fits on one page may use all 60 lines; once it is split, no page holds more
    // than 59.
    EXPECT_LE(p.size(), inf.NumPaginas == 1 ? 60 : 59) << "page " << n;
    if (n > 1) juntas.append("");
    juntas.append(p);
  }
  QList<QByteArray> sinCortes;
  for (const QByteArray& l : todas) sinCortes.append(l);
  // Blank lines are left out on both sides, so only the presence and order of text lines are
  // compared.
  juntas.removeIf([](const QByteArray& l) { return l.isEmpty(); });
  sinCortes.removeIf([](const QByteArray& l) { return l.isEmpty(); });
  EXPECT_EQ(juntas, sinCortes);
  // Page numbers outside 1..NumPaginas give no lines.
  EXPECT_TRUE(inf.LineasDePagina(0).isEmpty());
  EXPECT_TRUE(inf.LineasDePagina(inf.NumPaginas + 1).isEmpty());
}

// sesentaYUna cuts at 41, the blank line opening its third block, because the next block start,
// 61, would leave 60 lines on page 1. doscientasLineas has blocks starting at 1 + 4k, so it cuts
// at 57 (56 lines) rather than 61, then at 117 and 177, 59 lines apart. tresPaginas has blocks
// starting at 1 + 22k and cuts at 45 and 89.
INSTANTIATE_TEST_SUITE_P(
    InformeResultados, PaginasDelInforme,
    ::testing::Values(CasoPaginas{"vacio", {}, {}, 1}, CasoPaginas{"sesentaLineas", {19, 19, 19}, {}, 1},
                      CasoPaginas{"sesentaYUna", {19, 19, 19, 0}, {41}, 2},
                      // Five files of 19 lines: 100 lines, P1 replaces line 41, P2 at 101.
                      CasoPaginas{"cienLineas", {19, 19, 19, 19, 19}, {41}, 2},
                      CasoPaginas{"tresPaginas", {21, 21, 21, 21, 21, 21}, {45, 89}, 3},
                      CasoPaginas{"doscientasLineas", QList<int>(50, 3), {57, 117, 177}, 4},
                      // A single file longer than a page goes on on the next, nothing lost.
                      CasoPaginas{"unFicheroLargo", {150}, {60, 120}, 3},
                      CasoPaginas{"largoTrasCorto", {5, 130}, {7, 67, 127}, 4}),
    [](const ::testing::TestParamInfo<CasoPaginas>& i) { return std::string(i.param.caso); });

TEST(InformeResultados, SangriasYNegritas) {
  InformeResultados inf;
  const QList<QByteArray> l = {"", "a", "b", "", "c"};
  for (int i = 0; i < l.size(); ++i) inf.LineasInforme[i + 1] = l[i];
  inf.UltLinea = 5;
  inf.Pagina();
  const QList<InformeResultados::LineaPagina> p = inf.LineasConSangria(1);
  ASSERT_EQ(p.size(), 5);
  // The lines after a blank, a and c, come bold with two blanks; b comes plain with four, and each
  // blank takes the indent listed.
  const QList<QByteArray> textos = {"  ", "  a", "    b", "    ", "  c"};
  const QList<bool> negritas = {true, true, false, false, true};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(p[k].texto, textos[k]) << k;
    EXPECT_EQ(p[k].negrita, negritas[k]) << k;
  }
}

TEST(InformeResultados, CabeceraYRotulo) {
  // Without a date, the header is just "ID: " and the ID.
  EXPECT_EQ(InformeResultados::Cabecera("ab1", false, "2024-03-05"), "ID: ab1");
  EXPECT_EQ(InformeResultados::Cabecera("ab1", true, "2024-03-05"),
            "ID: ab1" + QByteArray(29, ' ') + "(2024-03-05)");
  EXPECT_EQ(InformeResultados::Cabecera(QByteArray(33, 'x'), true, "d"),
            "ID: " + QByteArray(33, 'x') + "(d)");
  InformeResultados inf;
  inf.NumPaginas = 3;
  inf.PaginaActual = 2;
  // The page label is the current page, a slash and the total.
  EXPECT_EQ(inf.RotuloPagina(), "2/3");
}

}  // namespace
