/*
 * Tests the .xls workbook LibroQuintar writes. It exports through ExportacionLibro, and
 * leeLibroConXlrd reads the file back into JSON with sheet names, cells and their formats, merged
 * ranges and column widths. exporta runs LlenaListado with the same filter and sign before
 * CmdCopia, and counts how many times the save callback runs. One test covers the magnitude
 * layout, where each disparity group has a Base column; the other covers the signed layout, which
 * has none.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "SuiteVisor.h"
#include "VisorCargadoPrueba.h"
#include "VolcadoXlrd.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

using LibroXlrd::celda;
using LibroXlrd::texto;
using LibroXlrd::ultimaFila;

namespace {

class LibroQuintarTest : public VisorCargadoPrueba<ModeloQuintar> {
 protected:
  // Lists the folder as the window does before an export, then exports.
  Resultado exporta(const QByteArray& nombre, const QByteArray& ID0 = "", bool signo = false) {
    // The count is reset for every export, so guardados counts only this call's saves.
    guardados = 0;
    visor.LlenaListado(ID0, signo, {});
    ExportacionLibro e(visor, libro);
    return e.CmdCopia(nombre, ID0, signo, {}, [this] { ++guardados; });
  }

  QJsonObject lee(const QString& nombre) { return leeLibroConXlrd(suite.ruta("ExcelFiles/" + nombre)); }
  // A numeric cell's value comes from its valor entry, read as a double.
  static double numero(const QJsonObject& libro, const char* direccion) {
    return celda(libro, direccion)["valor"].toDouble();
  }

  LibroQuintar libro{modelo};
  int guardados = 0;
};

}  // namespace

// The vertical disparity is 0 with base 1, so the data row shows the empty base cell. The file is
// written before the export, and ExcelFiles does not exist yet, so the export has to create it.
// The single sheet is named G122 and uses three rows: two header rows and one data row.
TEST_F(LibroQuintarTest, LibroConDisenoDeMagnitud) {
  FicheroDispar ceroV;
  ceroV.disparV = "0";
  ceroV.baseV = "1";
  suite.escribeResultado("1234(2021-07-22)10h15m", ceroV.datos());
  ASSERT_FALSE(suite.existe("ExcelFiles"));
  ASSERT_TRUE(exporta("Dispar(2024-03-05)"));
  EXPECT_EQ(guardados, 1);

  const QJsonObject l = lee("Dispar(2024-03-05).xls");
  ASSERT_FALSE(l.isEmpty()) << "xlrd no puede leer el libro";
  EXPECT_EQ(l["hojas"].toArray()[0].toString(), "G122");
  EXPECT_EQ(ultimaFila(l), 3);

  // Headers.
  EXPECT_EQ(texto(l, "A1"), "G122");
  EXPECT_TRUE(celda(l, "A1")["negrita"].toBool());
  EXPECT_EQ(celda(l, "A1")["puntos"].toDouble(), 14);
  EXPECT_EQ(celda(l, "A1")["horizontal"].toInt(), 1);  // left
  EXPECT_EQ(texto(l, "E1"), "Horizontal");
  EXPECT_TRUE(celda(l, "E1")["ajuste"].toBool());
  EXPECT_EQ(texto(l, "H1"), "I278");
  EXPECT_TRUE(celda(l, "H1")["ajuste"].toBool());
  const char* fila2[10][2] = {{"A2", "ID"},  {"B2", "G287"}, {"C2", "G288"}, {"D2", "D(cm)"}, {"E2", "I410"},
                              {"F2", "I80"}, {"G2", "Base"}, {"H2", "I410"}, {"I2", "I80"},   {"J2", "Base"}};
  for (const auto& c : fila2) {
    EXPECT_EQ(texto(l, c[0]), QLatin1String(c[1])) << c[0];
    EXPECT_TRUE(celda(l, c[0])["negrita"].toBool()) << c[0];
    EXPECT_EQ(celda(l, c[0])["horizontal"].toInt(), 2) << c[0];  // centred
    EXPECT_EQ(celda(l, c[0])["vertical"].toInt(), 1) << c[0];
  }
  const QJsonArray combinadas = l["combinadas"].toArray();
  // xlrd gives (first row, last row + 1, first column, last column + 1).
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 4, 7})) << "E1:G1";
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 7, 10})) << "H1:J1";
  EXPECT_EQ(combinadas.size(), 2);

  // Widths are allowed 0.8 either way: 12 for ID, date and time, and 10 for every later column.
  const QJsonObject anchos = l["anchos"].toObject();
  for (const char* c : {"A", "B", "C"}) EXPECT_NEAR(anchos[c].toDouble(), 12, 0.8) << c;
  for (const char* c : {"D", "E", "F", "G", "H", "I", "J"}) EXPECT_NEAR(anchos[c].toDouble(), 10, 0.8) << c;

  // The data row.
  EXPECT_EQ(texto(l, "A3"), "1234");
  EXPECT_EQ(texto(l, "B3"), "2021/07/22");
  EXPECT_EQ(texto(l, "C3"), "10h15m");
  EXPECT_EQ(texto(l, "D3"), "40");
  EXPECT_EQ(numero(l, "E3"), 3);
  EXPECT_EQ(celda(l, "E3")["formato"].toString(), "###0");
  EXPECT_EQ(numero(l, "F3"), -1.25);  // with its sign in both layouts
  EXPECT_EQ(celda(l, "F3")["formato"].toString(), "##0.00");
  EXPECT_EQ(texto(l, "G3"), "I270");
  EXPECT_EQ(numero(l, "H3"), -2);
  EXPECT_EQ(celda(l, "H3")["formato"].toString(), "###0");
  EXPECT_EQ(numero(l, "I3"), 0);
  EXPECT_EQ(celda(l, "I3")["formato"].toString(), "##0.00");
  EXPECT_EQ(texto(l, "J3"), "");  // a zero disparity has no base
  EXPECT_FALSE(celda(l, "A3")["negrita"].toBool());
}

TEST_F(LibroQuintarTest, LibroConDisenoConSigno) {
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroDispar{}.datos());
  ASSERT_TRUE(exporta("Signo", "", true));
  const QJsonObject l = lee("Signo.xls");
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(texto(l, "G1"), "I278");
  const char* fila2[8][2] = {{"A2", "ID"},   {"B2", "G287"}, {"C2", "G288"}, {"D2", "D(cm)"},
                             {"E2", "I410"}, {"F2", "I80"},  {"G2", "I410"}, {"H2", "I80"}};
  for (const auto& c : fila2) EXPECT_EQ(texto(l, c[0]), QLatin1String(c[1])) << c[0];
  const QJsonArray combinadas = l["combinadas"].toArray();
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 4, 6})) << "E1:F1";
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 6, 8})) << "G1:H1";
  EXPECT_EQ(numero(l, "F3"), -1.25);
  EXPECT_EQ(numero(l, "G3"), -2);
  EXPECT_EQ(celda(l, "G3")["formato"].toString(), "###0");
  EXPECT_EQ(numero(l, "H3"), 0.5);
  EXPECT_EQ(celda(l, "H3")["formato"].toString(), "##0.00");
  EXPECT_EQ(texto(l, "I3"), "");
  EXPECT_EQ(texto(l, "J3"), "");
}
