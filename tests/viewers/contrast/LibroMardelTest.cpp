/*
 * Exports the contrast viewer's listing to workbooks and reads them back with xlrd to check the
 * sheet, headers, formats, widths, merged areas, row values and limits. The fixture fixes the
 * machine's decimal separator to '.', loads a SuiteMardel's languages, lists with LlenaListado and
 * exports with ExportacionLibro::CmdCopia. The export takes its rows from the last listing, so
 * each test lists before it exports.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include "FicheroCSF.h"
#include "VolcadoXlrd.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/contrast/LibroMardel.h"
#include "viewers/contrast/ModeloMardel.h"

using LibroXlrd::celda;
using LibroXlrd::ultimaFila;
using LibroXlrd::valor;

namespace {

class LibroMardelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed separator keeps the results the same on any machine; TearDown puts back the system's
    // separator for later tests.
    Numeros::fijaSeparadorMaquina('.');
    ASSERT_TRUE(carga());
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  Resultado carga() {
    // Same order as the viewer's start: folders, then the language number, then the language
    // texts.
    visor.CargaCarpetas(suite.carpetaPrograma());
    if (Resultado r = visor.LeeNIdioma(); !r) return r;
    return visor.CargaIdioma();
  }
  void lista(const QByteArray& ID0 = "") {
    visor.LlenaListado(ID0, false, [this](const QByteArray& n, const Resultado&) { avisos.append(n); });
  }
  Resultado exporta(const QByteArray& nombre, const QByteArray& ID0 = "") {
    ExportacionLibro e(visor, libro);
    return e.CmdCopia(nombre, ID0, false, [this](const QByteArray& n, const Resultado&) { avisos.append(n); },
                      {});
  }

  QJsonObject lee(const QString& nombre) { return leeLibroConXlrd(suite.ruta("ExcelFiles/" + nombre)); }
  // File i gets the minute i % 60 padded to two digits, for example i = 5 gives
  // "P5(2021-07-22)10h05m".
  void escribeVarios(int n, const QByteArray& prefijo = "P") {
    for (int i = 0; i < n; ++i)
      suite.escribeCSF(prefijo + QByteArray::number(i) + "(2021-07-22)10h" +
                           QByteArray::number(i % 60).rightJustified(2, '0') + "m",
                       FicheroCSF{}.datos());
  }

  // Fields are built in this order, so modelo exists before libro and visor take it.
  SuiteMardel suite;
  ModeloMardel modelo;
  LibroMardel libro{modelo};
  Visor visor{modelo};
  QList<QByteArray> avisos;
};

TEST_F(LibroMardelTest, CabecerasFormatosYAnchos) {
  suite.escribeCSF("1234(2021-07-22)10h15m", FicheroCSF{}.datos());
  lista();
  // The export folder does not exist before the first export and is created by it.
  ASSERT_FALSE(suite.existe("ExcelFiles"));
  ASSERT_TRUE(exporta("DatosCSF"));
  const QJsonObject l = lee("DatosCSF.xls");
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(l["hojas"].toArray(), QJsonArray({"Datos"}));
  EXPECT_EQ(valor(l, "A1").toString(), "CSF");
  EXPECT_EQ(valor(l, "D1").toString(), "Valor final");
  EXPECT_EQ(valor(l, "E1").toString(), "Sensibilidad");
  // Row 2 writes its frequencies with a comma in language 0; language 1 writes "1.5".
  const QStringList fila2 = {"ID", "Fecha", "Hora", "", "1,5", "3", "6", "12", "18"};
  for (int c = 0; c < fila2.size(); ++c)
    EXPECT_EQ(valor(l, QString(QChar('A' + c)) + "2").toString(), fila2[c]) << c;
  EXPECT_TRUE(celda(l, "A1")["negrita"].toBool());
  EXPECT_EQ(celda(l, "A1")["puntos"].toDouble(), 14);
  EXPECT_EQ(celda(l, "A1")["horizontal"].toInt(), 1);  // left
  EXPECT_TRUE(celda(l, "I2")["negrita"].toBool());
  EXPECT_EQ(celda(l, "I2")["horizontal"].toInt(), 2);  // centred
  EXPECT_EQ(celda(l, "I2")["vertical"].toInt(), 1);
  EXPECT_FALSE(celda(l, "A3")["negrita"].toBool());
  EXPECT_TRUE(celda(l, "D1")["ajuste"].toBool());
  // A merged area takes its first cell's format; D2 keeps the wrapping and gets its own
  // number format after the merge.
  EXPECT_TRUE(celda(l, "D2")["ajuste"].toBool());
  EXPECT_EQ(celda(l, "D2")["formato"].toString(), "0.0");
  EXPECT_EQ(celda(l, "E3")["formato"].toString(), "###0");
  EXPECT_EQ(celda(l, "D3")["formato"].toString(), "###0");
  const QJsonObject anchos = l["anchos"].toObject();
  // Columns A to D are about 12 wide and the sensitivity columns about 8, within 0.8.
  for (const char* c : {"A", "B", "C", "D"}) EXPECT_NEAR(anchos[c].toDouble(), 12, 0.8) << c;
  for (const char* c : {"E", "F", "I", "O"}) EXPECT_NEAR(anchos[c].toDouble(), 8, 0.8) << c;
  QStringList combinadas;
  for (const QJsonValue& r : l["combinadas"].toArray()) {
    const QJsonArray a = r.toArray();  // first row, row past, first column, column past
    combinadas.append(QStringLiteral("%1,%2,%3,%4")
                          .arg(a[0].toInt())
                          .arg(a[1].toInt())
                          .arg(a[2].toInt())
                          .arg(a[3].toInt()));
  }
  combinadas.sort();
  // "0,1,4,9" is row 1 over columns E to I, under "Sensibilidad"; "0,2,3,4" is column D over rows
  // 1 and 2, under "Valor final".
  EXPECT_EQ(combinadas, QStringList({"0,1,4,9", "0,2,3,4"}));
}

TEST_F(LibroMardelTest, FilasDeDatosConValoresSinRedondear) {
  suite.escribeCSF("1234(2021-07-22)10h15m", FicheroCSF{}.datos());
  lista();
  ASSERT_TRUE(exporta("DatosCSF"));
  const QJsonObject l = lee("DatosCSF.xls");
  EXPECT_EQ(valor(l, "A3").toString(), "1234");
  EXPECT_EQ(valor(l, "B3").toString(), "2021/07/22");
  EXPECT_EQ(valor(l, "C3").toString(), "10h15m");
  EXPECT_EQ(valor(l, "D3").toDouble(), 17);
  const double esperadas[] = {20.5, 45, 60.25, 30, 12.6};
  for (int j = 0; j < 5; ++j) {
    const QString c = QString(QChar('E' + j)) + "3";
    EXPECT_EQ(celda(l, c)["tipo"].toInt(), 2) << c.toStdString();  // a number
    EXPECT_NEAR(valor(l, c).toDouble(), esperadas[j], 1e-5) << c.toStdString();
  }
  // One file gives one data row under the two header rows.
  EXPECT_EQ(ultimaFila(l), 3);
}

// The rows are those of the last listing, whatever the folder or the filter says now.
TEST_F(LibroMardelTest, FilasDelUltimoListado) {
  for (const char* n : {"12(2021-07-22)10h00m", "123(2021-07-22)10h01m", "7(2021-07-22)10h02m"})
    suite.escribeCSF(n, FicheroCSF{}.datos());
  suite.escribeCSF("12X(2021-07-22)10h03m", "roto");
  // Filter "12" lists 12 and 123 and warns about the broken 12X; 7 is filtered out.
  lista("12");
  EXPECT_EQ(avisos, QList<QByteArray>{"12X(2021-07-22)10h03m"});
  avisos.clear();
  suite.escribeCSF("124(2021-07-22)10h04m", FicheroCSF{}.datos());  // after the listing
  // The export's own filter "7" and the file added after listing are both ignored.
  ASSERT_TRUE(exporta("Filtro", "7"));
  EXPECT_TRUE(avisos.isEmpty());  // nothing read again
  const QJsonObject l = lee("Filtro.xls");
  QStringList ids = {valor(l, "A3").toString(), valor(l, "A4").toString()};
  ids.sort();
  EXPECT_EQ(ids, QStringList({"12", "123"}));
  EXPECT_EQ(ultimaFila(l), 4);
  // The number format reaches the rows of the files that passed the filter (3: one unread).
  EXPECT_EQ(celda(l, "O5")["formato"].toString(), "###0");
}

TEST_F(LibroMardelTest, ListadoVacioSoloCabeceras) {
  lista();
  ASSERT_TRUE(exporta("Vacio"));
  const QJsonObject l = lee("Vacio.xls");
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(valor(l, "A2").toString(), "ID");
  EXPECT_EQ(ultimaFila(l), 2);
}

TEST_F(LibroMardelTest, ReutilizaElLibroExistente) {
  escribeVarios(3);
  lista();
  // The first export writes three rows.
  ASSERT_TRUE(exporta("Mismo"));
  suite.escribe("ExcelFiles/Mismo.txt", "otro");
  // A second export into the same workbook, with fewer rows: nothing stays of the first.
  lista("P1");
  ASSERT_TRUE(exporta("Mismo"));
  // Reusing the workbook leaves other files in the folder alone.
  EXPECT_TRUE(suite.existe("ExcelFiles/Mismo.txt"));
  const QJsonObject l = lee("Mismo.xls");
  EXPECT_EQ(valor(l, "A3").toString(), "P1");
  EXPECT_EQ(ultimaFila(l), 3);
  // The two merged areas are written again, not added twice.
  EXPECT_EQ(l["combinadas"].toArray().size(), 2);
  EXPECT_EQ(valor(l, "E1").toString(), "Sensibilidad");
}

TEST_F(LibroMardelTest, LibroExistenteIlegibleFallaSinTocarlo) {
  lista();
  suite.creaCarpeta("ExcelFiles");
  suite.escribe("ExcelFiles/Roto.xls", "esto no es un libro");
  // A file under the name that cannot be read as a workbook makes the export fail and stays byte
  // for byte.
  EXPECT_FALSE(exporta("Roto"));
  EXPECT_EQ(suite.lee("ExcelFiles/Roto.xls"), "esto no es un libro");
  // The same name in capitals is another name: a new workbook is written.
  EXPECT_TRUE(exporta("roto"));
}

TEST_F(LibroMardelTest, DoscientasCincuentaYTresFilasComoMucho) {
  escribeVarios(253);
  lista();
  ASSERT_TRUE(exporta("Lleno"));
  // 253 files fill rows 3 to 255 under the two header rows.
  EXPECT_EQ(ultimaFila(lee("Lleno.xls")), 255);
  escribeVarios(1, "Q");
  lista();
  // A 254th file is one row too many.
  EXPECT_FALSE(exporta("Demasiado"));
  // Only the empty workbook of the start is on disk.
  EXPECT_EQ(ultimaFila(lee("Demasiado.xls")), 0);
  // A reused workbook keeps what it held.
  EXPECT_FALSE(exporta("Lleno"));
  EXPECT_EQ(ultimaFila(lee("Lleno.xls")), 255);
}

TEST_F(LibroMardelTest, IdiomaUnoTitulaConPunto) {
  SuiteMardel ingles(1);
  ModeloMardel m;
  LibroMardel li{m};
  Visor v{m};
  v.CargaCarpetas(ingles.carpetaPrograma());
  ASSERT_TRUE(v.LeeNIdioma());
  ASSERT_TRUE(v.CargaIdioma());
  v.LlenaListado("", false, {});
  ExportacionLibro e(v, li);
  ASSERT_TRUE(e.CmdCopia("Ingles", "", false, {}, {}));
  // Language 1 writes the first frequency with a point, where language 0 writes "1,5".
  EXPECT_EQ(valor(leeLibroConXlrd(ingles.ruta("ExcelFiles/Ingles.xls")), "E2").toString(), "1.5");
}

}  // namespace
