/*
 * Exports acuity results to an .xls workbook through ExportacionLibro and reads the file back with
 * xlrd to check titles, fonts, alignment, merged ranges, cell types, numbers and formats. Other
 * tests cover the reuse of an existing workbook, an unreadable one, the ID filter and a title that
 * cannot be a sheet name. Each export first fills the listing with the same filter and then calls
 * CmdCopia.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "FicheroAV.h"
#include "SuiteVisor.h"
#include "VolcadoXlrd.h"
#include "platform/Numeros.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"
#include "viewers/acuity/LibroRuvalo.h"
#include "viewers/acuity/ModeloRuvalo.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"

using LibroXlrd::celda;
using LibroXlrd::valor;

namespace {

class LibroRuvaloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    suite.creaCarpeta("Resultados/AV");
    // The optionals let the model, book and viewer be built here, after the separator is fixed.
    // The book and viewer both take the model, so the model comes first.
    modelo.emplace();
    libro.emplace(*modelo);
    visor.emplace(*modelo);
    visor->CargaCarpetas(suite.carpetaPrograma());
    ASSERT_TRUE(visor->LeeNIdioma());
    ASSERT_TRUE(visor->CargaIdioma());
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  Resultado exporta(const QByteArray& nombre, const QByteArray& ID0 = "") {
    avisos.clear();
    visor->LlenaListado(ID0, false, {});
    ExportacionLibro e(*visor, *libro);
    // Each file that cannot be read is passed by name to this callback and collected in `avisos`.
    return e.CmdCopia(nombre, ID0, false, [this](const QByteArray& n, const Resultado&) { avisos.append(n); },
                      {});
  }
  void escribeAV(const QByteArray& nombre, FicheroAV::Fila fila, QByteArray distancia = "40") const {
    FicheroAV f;
    f.distancia = std::move(distancia);
    f.bloque2 = {std::move(fila)};
    suite.escribeResultado(nombre, f.datos(), "AV");
  }
  QJsonObject lee(const QString& nombre) const { return leeLibroConXlrd(suite.ruta("ExcelFiles/" + nombre)); }

  SuiteVisor suite;
  std::optional<ModeloRuvalo> modelo;
  std::optional<LibroRuvalo> libro;
  std::optional<Visor> visor;
  QList<QByteArray> avisos;
};

}  // namespace

TEST_F(LibroRuvaloTest, CabecerasFormatosYFilas) {
  escribeAV("1234(2021-07-22)10h15m", {"0.8", "0.5", "1.25", "0"}, "600");
  ASSERT_TRUE(exporta("DAV(2024-03-05)"));
  const QJsonObject l = lee("DAV(2024-03-05).xls");
  ASSERT_FALSE(l.isEmpty()) << "xlrd no puede leer el libro";
  EXPECT_EQ(l["hojas"].toArray()[0].toString(), "G119");

  EXPECT_EQ(valor(l, "A1").toString(), "") << "A1 queda vacía";
  EXPECT_EQ(celda(l, "A1")["puntos"].toDouble(), 14);
  // In xlrd's codes, horizontal 2 and vertical 1 both mean centred; cell type 1 is text and 2 is a
  // number.
  EXPECT_EQ(celda(l, "A1")["horizontal"].toInt(), 2) << "A1 no se alinea a la izquierda";
  EXPECT_EQ(valor(l, "E1").toString(), "G119");
  EXPECT_EQ(valor(l, "H1").toString(), "LogMAR");
  EXPECT_NE(celda(l, "E1")["puntos"].toDouble(), 14);
  const std::pair<const char*, const char*> fila2[] = {
      {"A2", "ID"},  {"B2", "G287"}, {"C2", "G288"}, {"D2", "D(cm)"}, {"E2", "I32"},
      {"F2", "I33"}, {"G2", "I34"},  {"H2", "I32"},  {"I2", "I33"},   {"J2", "I34"}};
  for (const auto& [d, t] : fila2) {
    EXPECT_EQ(valor(l, d).toString(), QLatin1String(t)) << d;
    EXPECT_TRUE(celda(l, d)["negrita"].toBool()) << d;
    EXPECT_EQ(celda(l, d)["horizontal"].toInt(), 2) << d;
    EXPECT_EQ(celda(l, d)["vertical"].toInt(), 1) << d;
  }
  EXPECT_FALSE(celda(l, "A3")["negrita"].toBool());
  const QJsonArray combinadas = l["combinadas"].toArray();
  // xlrd gives a merged range as first row, row past the end, first column, column past the end,
  // all counted from zero. So {0,1,4,7} is row 1, columns E to G.
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 0, 2})) << "A1:B1";
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 4, 7})) << "E1:G1";
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 7, 10})) << "H1:J1";
  EXPECT_EQ(combinadas.size(), 3);
  {
    // No width is set: the columns keep those of a new workbook.
    AplicacionHoja app;
    // The width of column 1 in a new workbook is the reference that exported columns 1 to 14 must
    // match.
    const double normal = app.WorkbooksAdd().Worksheets(1).LeeAnchoColumna(1);
    LibroHoja& exportado = app.WorkbooksOpen(suite.ruta("ExcelFiles/DAV(2024-03-05)"));
    for (int c = 1; c <= 14; ++c) EXPECT_EQ(exportado.Worksheets(1).LeeAnchoColumna(c), normal) << c;
    app.Quit();
  }

  // The data row: texts, the distance and six numbers with their formats.
  EXPECT_EQ(valor(l, "A3").toString(), "1234");
  // The date and time come from the file name 1234(2021-07-22)10h15m, with the date written with
  // slashes.
  EXPECT_EQ(valor(l, "B3").toString(), "2021/07/22");
  EXPECT_EQ(valor(l, "C3").toString(), "10h15m");
  EXPECT_EQ(celda(l, "A3")["tipo"].toInt(), 1);
  EXPECT_EQ(valor(l, "D3").toDouble(), 600);
  const std::pair<const char*, double> numeros[] = {{"E3", 0.8},     {"F3", 0.5},     {"G3", 1.25},
                                                    {"H3", 0.09691}, {"I3", 0.30103}, {"J3", -0.09691}};
  for (const auto& [d, v] : numeros) {
    EXPECT_EQ(celda(l, d)["tipo"].toInt(), 2) << d;
    EXPECT_NEAR(valor(l, d).toDouble(), v, 1e-5) << d;
  }
  const std::pair<const char*, const char*> formatos[] = {{"D3", "###0"},    {"E3", "##0.00"},
                                                          {"G3", "##0.00"},  {"H3", "##0.000"},
                                                          {"J3", "##0.000"}, {"J5", "##0.000"}};
  for (const auto& [d, f] : formatos) EXPECT_EQ(celda(l, d)["formato"].toString(), QLatin1String(f)) << d;
  // With one file, NumFicheros is 1, so formats reach row 5: J5 has one and J6 does not. K is past
  // the last data column.
  EXPECT_NE(celda(l, "J6")["formato"].toString(), "##0.000") << "los formatos llegan a NumFicheros + 4";
  EXPECT_NE(celda(l, "K3")["formato"].toString(), "##0.000");
}

TEST_F(LibroRuvaloTest, AgudezaCeroEsCeroEnAmbasColumnas) {
  // The listing leaves the logMAR of a zero acuity blank, but the workbook writes the number 0. A
  // file with both blocks empty also gives a row of zeros.
  escribeAV("1(2024-03-05)10h00m", {"0", "0", "0", "0"});
  FicheroAV vacio;  // both blocks empty
  suite.escribeResultado("2(2024-03-05)10h00m", vacio.datos(), "AV");
  ASSERT_TRUE(exporta("DAV"));
  const QJsonObject l = lee("DAV.xls");
  // Both rows are checked alike, so it does not matter which file lands on which row.
  for (int fila : {3, 4})
    for (const char* c : {"E", "F", "G", "H", "I", "J"}) {
      const QString d = c + QString::number(fila);
      EXPECT_EQ(celda(l, d)["tipo"].toInt(), 2) << d.toStdString();
      EXPECT_EQ(valor(l, d).toDouble(), 0) << d.toStdString();
    }
}

TEST_F(LibroRuvaloTest, LibroExistenteSeReutiliza) {
  // A workbook of that name with a second sheet, old rows and a column past N.
  suite.creaCarpeta("ExcelFiles");
  ASSERT_TRUE(
      QFile::copy(rutaFixture("xls-samples/profiles.xls"), suite.ruta("ExcelFiles/DAV(2024-03-05).xls")));
  {
    AplicacionHoja app;
    LibroHoja& l = app.WorkbooksOpen(suite.ruta("ExcelFiles/DAV(2024-03-05)"));
    l.Worksheets(1).setCells(5, 15, QByteArray("columna O"));
    l.Worksheets(1).setCells(20, 1, QByteArray("fila vieja"));
    // Row 20 and column N lie inside the A to N columns that the export clears; O5 lies outside
    // them and must survive.
    l.Worksheets(1).setCells(20, 14, QByteArray("columna N"));
    l.Save();
    l.Close();
    app.Quit();
  }
  // A file with the same base name and another extension must stay as it is.
  suite.escribe("ExcelFiles/DAV(2024-03-05).txt", "otro fichero");
  escribeAV("1234(2021-07-22)10h15m", {"0.8", "0.5", "1.25", "0"});
  ASSERT_TRUE(exporta("DAV(2024-03-05)"));

  EXPECT_EQ(suite.lee("ExcelFiles/DAV(2024-03-05).txt"), "otro fichero") << "nada se borra";
  const QJsonObject l = lee("DAV(2024-03-05).xls");
  ASSERT_FALSE(l.isEmpty());
  QJsonArray hojas = leeLibroConXlrd(rutaFixture("xls-samples/profiles.xls"))["hojas"].toArray();
  ASSERT_GT(hojas.size(), 1);
  // The expected sheet list is the fixture's own, with only the first sheet renamed to the title.
  hojas[0] = "G119";
  EXPECT_EQ(l["hojas"].toArray(), hojas);
  EXPECT_EQ(valor(l, "O5").toString(), "columna O");
  EXPECT_EQ(valor(l, "A20").toString(), "") << "las columnas A a N se vacían";
  EXPECT_EQ(valor(l, "N20").toString(), "");
  EXPECT_EQ(valor(l, "A3").toString(), "1234");
  EXPECT_EQ(valor(l, "E1").toString(), "G119");
  AplicacionHoja app;
  LibroHoja& reabierto = app.WorkbooksOpen(suite.ruta("ExcelFiles/DAV(2024-03-05)"));
  // The fixture's second sheet starts with "PROFIL", so reading it back shows the other sheets
  // keep their contents.
  const DatoCelda d = reabierto.Worksheets(2).LeeDato(1, 1);
  EXPECT_EQ(d.texto, "PROFIL") << "las otras hojas no se tocan";
  reabierto.Close();
  app.Quit();
}

TEST_F(LibroRuvaloTest, LibroExistenteIlegibleEsUnFallo) {
  suite.creaCarpeta("ExcelFiles");
  suite.escribe("ExcelFiles/DAV.xls", "no es un libro");
  escribeAV("1(2024-03-05)10h00m", {"0.8", "0.8", "0.8", "0"});
  // The existing file is not a workbook, so the export fails instead of replacing it.
  EXPECT_FALSE(exporta("DAV"));
  EXPECT_EQ(suite.lee("ExcelFiles/DAV.xls"), "no es un libro") << "nada se escribe encima";
}

TEST_F(LibroRuvaloTest, SoloLosFicherosDelFiltroYLosIlegiblesSeSaltan) {
  escribeAV("12(2024-03-05)10h00m", {"0.8", "0.8", "0.8", "0"});
  escribeAV("13(2024-03-05)10h00m", {"0.5", "0.5", "0.5", "0"});
  suite.escribeResultado("12 roto", "\"x\"", "AV");
  escribeAV("123(2024-03-05)10h00m", {"1", "1", "1", "0"});
  // Filter "12" takes 12, 123 and "12 roto" and leaves out 13. The broken file is only reported,
  // so two rows come out.
  ASSERT_TRUE(exporta("DAV", "12"));
  EXPECT_EQ(avisos, QList<QByteArray>{"12 roto"});
  const QJsonObject l = lee("DAV.xls");
  QStringList ids = {valor(l, "A3").toString(), valor(l, "A4").toString()};
  ids.sort();
  EXPECT_EQ(ids, (QStringList{"12", "123"}));
  EXPECT_EQ(valor(l, "A5").toString(), "");
}

TEST_F(LibroRuvaloTest, TituloQueNoValeComoNombreDeHojaEsUnFallo) {
  // A title the sheet cannot take as its name ends the export through the frame's path.
  modelo->TituloHoja = "G[119]";
  escribeAV("1(2024-03-05)10h00m", {"0.8", "0.8", "0.8", "0"});
  EXPECT_FALSE(exporta("DAV"));
}
