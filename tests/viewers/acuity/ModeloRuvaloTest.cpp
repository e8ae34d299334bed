/*
 * Checks the acuity model behind the viewer: its language texts and their length limits, the two
 * header lines, and the fixed-width listing line built from each result file. The line is tested
 * with each decimal separator, with fields wider than their column, with the ID filter and for the
 * file count. Each test writes General0 or result files and then calls `abre`, which builds a
 * fresh model and viewer that see what was written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "FicheroAV.h"
#include "SuiteVisor.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/acuity/ModeloRuvalo.h"
#include "viewers/common/Visor.h"

namespace {

class ModeloRuvaloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    suite.creaCarpeta("Resultados/AV");
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  // The model and viewer made after the machine's separator is fixed, as at window load.
  Visor& abre() {
    // Emplacing again drops the previous model and viewer, so one test can open several times with
    // other files or separators.
    modelo.emplace();
    visor.emplace(*modelo);
    visor->CargaCarpetas(suite.carpetaPrograma());
    EXPECT_TRUE(visor->LeeNIdioma());
    return *visor;
  }
  // General0 with some texts of its own; the others are "G" & k.
  void escribeGeneral(const std::map<int, QByteArray>& propios, int cuenta = 310) const {
    EscritorRegistro e;
    // First a record with the count, then one text per number from 1 to `cuenta`.
    e.entero(cuenta).finRegistro();
    for (int k = 1; k <= cuenta; ++k) {
      const auto p = propios.find(k);
      e.texto(p != propios.end() ? p->second : "G" + QByteArray::number(k)).finRegistro();
    }
    suite.escribe("Pref/General0", e.datos());
  }
  void escribeAV(const QByteArray& nombre, const FicheroAV& f) const {
    suite.escribeResultado(nombre, f.datos(), "AV");
  }
  static FicheroAV conFila(FicheroAV::Fila fila, QByteArray distancia = "40") {
    FicheroAV f;
    f.distancia = std::move(distancia);
    f.bloque2 = {std::move(fila)};
    return f;
  }

  SuiteVisor suite;
  std::optional<ModeloRuvalo> modelo;
  std::optional<Visor> visor;
};

}  // namespace

TEST_F(ModeloRuvaloTest, TextosYLineasDeCabecera) {
  Visor& v = abre();
  ASSERT_TRUE(v.CargaIdioma());
  EXPECT_EQ(v.Etiqueta, "G119");
  EXPECT_EQ(v.Caption, "I73 (G119)");
  EXPECT_EQ(v.NombreDefecto(), "DAV(" + v.Hoy + ")");
  EXPECT_TRUE(v.DirResultados.endsWith("Resultados/AV"));
  const QList<QByteArray> cabecera = modelo->lineasCabecera(false);
  ASSERT_EQ(cabecera.size(), 2);
  // The line is 93 wide: 44 blanks, the title framed in dashes (12), 15 blanks, and the logMAR
  // title (22) over the three logMAR columns.
  EXPECT_EQ(cabecera[0],
            QByteArray(44, ' ') + "--- G119 ---" + QByteArray(15, ' ') + "------- logMAR -------");
  EXPECT_EQ(cabecera[0].size(), 93);
  EXPECT_EQ(cabecera[1],
            "  ID           G287       G288     D(cm)    I32     I33     I34     I32     I33     I34");
  EXPECT_EQ(modelo->cabeceraImpresion(v.Etiqueta, "DAV(2024-03-05)"),
            "          G119     G290DAV(2024-03-05)");
}

TEST_F(ModeloRuvaloTest, TitulosDeLaCabeceraAlLimite) {
  // Titles that just fit, with the logMAR title then right after the blanks.
  escribeGeneral({{119, QByteArray(19, 'T')}, {287, QByteArray(11, 'F')}, {288, QByteArray(9, 'H')}});
  Visor& v = abre();
  ASSERT_TRUE(v.CargaIdioma());
  const QList<QByteArray> c = modelo->lineasCabecera(false);
  // The longer title eats the 15 blanks, so the line stays 93 wide: 44 + 23 + 26.
  EXPECT_EQ(c[0], QByteArray(44, ' ') + "--- " + QByteArray(19, 'T') + " ---------- logMAR -------");
  EXPECT_TRUE(c[1].startsWith("  ID           FFFFFFFFFFFHHHHHHHHHD(cm)    I32"));
}

TEST_F(ModeloRuvaloTest, TitulosDemasiadoLargosOTextosQueFaltanNoCargan) {
  const std::pair<const char*, std::map<int, QByteArray>> casos[] = {
      {"título de 20", {{119, QByteArray(20, 'T')}}},
      {"fecha de 12", {{287, QByteArray(12, 'F')}}},
      {"hora de 10", {{288, QByteArray(10, 'H')}}},
  };
  for (const auto& [nombre, propios] : casos) {
    escribeGeneral(propios);
    Visor& v = abre();
    EXPECT_FALSE(v.CargaIdioma()) << nombre;
    EXPECT_EQ(v.TextoFalloIdioma(), "G191") << nombre;
  }
  // Loading needs 290 general and 150 language texts; 289 or 149 fail.
  escribeGeneral({}, 289);
  EXPECT_FALSE(abre().CargaIdioma()) << "289 textos generales";
  escribeGeneral({}, 290);
  suite.escribeTabla("Idioma0", 149, "I");
  EXPECT_FALSE(abre().CargaIdioma()) << "149 textos de idioma";
  suite.escribeTabla("Idioma0", 150, "I");
  EXPECT_TRUE(abre().CargaIdioma()) << "290 y 150 textos bastan";
}

TEST_F(ModeloRuvaloTest, LineaDeUnFichero) {
  escribeAV("1234(2021-07-22)10h15m", conFila({"0.8", "0.5", "0", "0"}));
  Visor& v = abre();
  ASSERT_TRUE(v.CargaIdioma());
  const QList<QByteArray> l = v.LlenaListado("", false, {});
  ASSERT_EQ(l.size(), 3);
  // The row is 93 wide: ID, date and time up to column 31, the distance in 8 characters, three
  // acuities in 9 each, then three logMAR values in 9 each. A zero acuity leaves its logMAR blank.
  EXPECT_EQ(l[2], " 1234        2021/07/22  10h15m      40     0.80     0.50     0.00    0.097    0.301" +
                      QByteArray(9, ' '));
  EXPECT_EQ(l[2].size(), 93);
}

TEST_F(ModeloRuvaloTest, NumerosConElSeparadorDeLaMaquina) {
  struct Caso {
    char separador;
    FicheroAV::Fila fila;
    QByteArray distancia;
    QByteArray esperado;  // from the distance on
  };
  // "0,05" is quoted because a file's items are split at commas. Acuities of 0 and -1 leave blank
  // logMAR, while 12.5 gives -1.097, 1.25 gives -0.097 and 0.05 gives 1.301.
  const Caso casos[] = {
      {'.',
       {"1.00", "1.25", "0.05", "0"},
       "600",
       "     600     1.00     1.25     0.05    0.000   -0.097    1.301"},
      {',',
       {"1.00", "1.25", "\"0,05\"", "0"},
       "600",
       "     600     1,00     1,25     0,05    0,000   -0,097    1,301"},
      {'.',
       {"0", "-1", "12.5", "0"},
       "40",
       "      40     0.00    -1.00    12.50" + QByteArray(18, ' ') + "   -1.097"},
      {'.', {"0", "0", "0", "0"}, "12345", "   12345     0.00     0.00     0.00" + QByteArray(27, ' ')},
  };
  for (const Caso& c : casos) {
    Numeros::fijaSeparadorMaquina(c.separador);
    // The previous case's file is removed so the listing again holds one row.
    Ficheros::borra(suite.ruta("Resultados/AV/1(2021-07-22)10h15m"));
    escribeAV("1(2021-07-22)10h15m", conFila(c.fila, c.distancia));
    Visor& v = abre();
    ASSERT_TRUE(v.CargaIdioma());
    const QList<QByteArray> l = v.LlenaListado("", false, {});
    ASSERT_EQ(l.size(), 3) << c.esperado.toStdString();
    // Position 31 is where the distance field starts.
    EXPECT_EQ(l[2].mid(31), c.esperado);
  }
}

TEST_F(ModeloRuvaloTest, CampoMasAnchoQueSuColumnaNoSeCorta) {
  escribeAV("ABCDEFGHIJKLMNO(2021-07-22)10h15m", conFila({"100", "0.5", "0.5", "0"}));
  Visor& v = abre();
  ASSERT_TRUE(v.CargaIdioma());
  const QList<QByteArray> l = v.LlenaListado("", false, {});
  ASSERT_EQ(l.size(), 3);
  // Whole, one blank apart from the date; the time is back in its column.
  EXPECT_TRUE(l[2].startsWith(" ABCDEFGHIJKLMNO 2021/07/22 10h15m")) << l[2].toStdString();
  EXPECT_TRUE(l[2].contains("   100.00     0.50")) << l[2].toStdString();
}

TEST_F(ModeloRuvaloTest, FiltroYCuentaDeFicheros) {
  escribeAV("12(2024-03-05)10h00m", conFila({"0.8", "0.8", "0.8", "0"}));
  escribeAV("123(2024-03-05)10h01m", conFila({"0.5", "0.5", "0.5", "0"}));
  escribeAV("1A(2024-03-05)10h02m", conFila({"1", "1", "1", "0"}));
  suite.escribeResultado("12 sin parentesis", conFila({"1", "1", "1", "0"}).datos(), "AV");
  FicheroAV largo = conFila({"1", "1", "1", "0"});
  largo.N = "32";
  largo.lineas = QList<QByteArray>(32, "x");
  escribeAV("12(2024-03-05)10h03m", largo);
  Visor& v = abre();
  ASSERT_TRUE(v.CargaIdioma());

  QList<QByteArray> avisos;
  const auto aviso = [&](const QByteArray& n, const Resultado&) { avisos.append(n); };
  // Filter "12" passes four files but not 1A. "12 sin parentesis" and the file with 32 heading
  // lines are reported unread, leaving two headers and two rows.
  QList<QByteArray> l = v.LlenaListado("12", false, aviso);
  // LargoID is the filter's length: 2 here, and 0 with no filter.
  EXPECT_EQ(v.LargoID, 2);
  EXPECT_EQ(v.NumFicheros, 4) << "los que pasan el filtro, se lean o no";
  ASSERT_EQ(l.size(), 4);
  QList<QByteArray> ids = {l[2].mid(1, 3), l[3].mid(1, 3)};
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (QList<QByteArray>{"12 ", "123"}));
  std::sort(avisos.begin(), avisos.end());
  EXPECT_EQ(avisos, (QList<QByteArray>{"12 sin parentesis", "12(2024-03-05)10h03m"}));
  // The message joins G67 and the file name with a carriage return.
  EXPECT_EQ(v.MensajeFichero(avisos[0]), "G67\r12 sin parentesis");

  avisos.clear();
  l = v.LlenaListado("", false, aviso);
  EXPECT_EQ(v.NumFicheros, 5);
  EXPECT_EQ(v.LargoID, 0);
  EXPECT_EQ(l.size(), 5);
  EXPECT_EQ(avisos.size(), 2);

  // No ID starts with "1a", since the only such file is named 1A, so only the two header lines
  // remain.
  l = v.LlenaListado("1a", false, {});
  EXPECT_EQ(v.NumFicheros, 0) << "el filtro distingue mayúsculas";
  EXPECT_EQ(l.size(), 2);
}
