// Workbooks written by the layer, read by xlrd: what the viewers set must be what
// another program sees.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "LibroDePrueba.h"
#include "SuiteTemporal.h"
#include "VolcadoXlrd.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"

namespace {

QJsonArray combinada(int fila1, int fila2, int col1, int col2) { return {fila1, fila2, col1, col2}; }

class XlrdLibroVisor : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionHoja app;
    LibroHoja& nuevo = app.WorkbooksAdd();
    nuevo.SaveAs(ruta());
    LibroHoja& libro = app.WorkbooksOpen(ruta());
    llenaComoVisor(libro.Worksheets(1), 6);
    libro.Save();
    app.ActiveWorkbook()->Close(false);
    app.Quit();
    v = vuelcaConXlrd(ruta() + ".xls");
  }
  QString ruta() const { return s.ruta("Dispar(2024-03-05)"); }

  SuiteTemporal s;
  VolcadoXlrd v;
};

TEST_F(XlrdLibroVisor, NombreCeldasYTiposDeValor) {
  EXIGE_XLRD(v);
  ASSERT_TRUE(v.error.isEmpty()) << v.error.toStdString();
  ASSERT_EQ(v.datos["hojas"].toArray().size(), 1);
  EXPECT_EQ(v.hoja(0)["nombre"].toString(), QString::fromUtf8("Disparidad de fijación"));
  EXPECT_EQ(v.celda(0, 1, 1)["valor"].toString(), QString::fromUtf8("Disparidad de fijación"));
  EXPECT_EQ(v.celda(0, 3, 1)["valor"].toString(), QString::fromUtf8("Ñu0"));
  EXPECT_EQ(v.celda(0, 4, 10)["valor"].toString(), QString::fromUtf8("Base superior €"));
  // Numbers: the 16-bit integer and the float as their decimal values.
  EXPECT_EQ(v.celda(0, 3, 5)["tipo"].toInt(), 2);
  EXPECT_EQ(v.celda(0, 3, 5)["valor"].toDouble(), -3.0);
  EXPECT_EQ(v.celda(0, 4, 6)["valor"].toDouble(), static_cast<double>(-0.85));
  EXPECT_EQ(v.celda(0, 3, 6)["valor"].toDouble(), -0.95);
  // An empty text leaves no cell: the column's format is enough.
  EXPECT_TRUE(v.celda(0, 3, 10).isEmpty());
  // The number formats reach row 10 (rows + 4), as formatted empty cells.
  EXPECT_EQ(v.celda(0, 10, 6)["tipo"].toInt(), 6);
  EXPECT_EQ(v.hoja(0)["filas"].toInt(), 10);
  EXPECT_EQ(v.hoja(0)["columnas"].toInt(), 10);
  for (const auto& a : v.datos["avisos"].toArray()) ADD_FAILURE() << a.toString().toStdString();
}

TEST_F(XlrdLibroVisor, FuentesAlineacionesYFormatos) {
  EXIGE_XLRD(v);
  ASSERT_TRUE(v.error.isEmpty()) << v.error.toStdString();
  const QJsonObject a1 = v.celda(0, 1, 1);
  EXPECT_EQ(a1["peso"].toInt(), 700);
  EXPECT_EQ(a1["bitNegrita"].toInt(), 1);
  EXPECT_EQ(a1["alto"].toInt(), 280);
  EXPECT_EQ(a1["horizontal"].toInt(), 1);  // left
  EXPECT_EQ(a1["vertical"].toInt(), 1);    // centre
  const QJsonObject e1 = v.celda(0, 1, 5);
  EXPECT_EQ(e1["peso"].toInt(), 700);
  EXPECT_EQ(e1["alto"].toInt(), 200);
  EXPECT_EQ(e1["horizontal"].toInt(), 2);
  EXPECT_EQ(e1["ajuste"].toInt(), 1);
  // The rest of a merged range takes the format of its first cell.
  EXPECT_EQ(v.celda(0, 1, 7)["tipo"].toInt(), 6);
  EXPECT_EQ(v.celda(0, 1, 7)["ajuste"].toInt(), 1);
  // Data rows: the columns' alignment, not bold, the number formats of their ranges.
  const QJsonObject a3 = v.celda(0, 3, 1);
  EXPECT_EQ(a3["peso"].toInt(), 400);
  EXPECT_EQ(a3["horizontal"].toInt(), 2);
  EXPECT_EQ(a3["vertical"].toInt(), 1);
  EXPECT_EQ(a3["formato"].toString(), "General");
  EXPECT_EQ(v.celda(0, 3, 5)["formato"].toString(), "###0");
  EXPECT_EQ(v.celda(0, 5, 6)["formato"].toString(), "##0.00");
  EXPECT_EQ(v.celda(0, 5, 8)["formato"].toString(), "###0");
  EXPECT_EQ(v.celda(0, 5, 9)["formato"].toString(), "##0.00");
  EXPECT_EQ(v.celda(0, 5, 7)["formato"].toString(), "General");
  EXPECT_EQ(v.celda(0, 2, 5)["peso"].toInt(), 700);
}

TEST_F(XlrdLibroVisor, AnchosCombinadasYAltoDeLaFilaGrande) {
  EXIGE_XLRD(v);
  ASSERT_TRUE(v.error.isEmpty()) << v.error.toStdString();
  const QJsonObject anchos = v.hoja(0)["anchos"].toObject();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(anchos[QString::number(c)].toInt(), 3254) << c;
  for (int c = 3; c < 10; ++c) EXPECT_EQ(anchos[QString::number(c)].toInt(), 2742) << c;
  const QJsonArray combinadas = v.hoja(0)["combinadas"].toArray();
  ASSERT_EQ(combinadas.size(), 2);
  EXPECT_TRUE(combinadas.contains(combinada(0, 1, 4, 7)));
  EXPECT_TRUE(combinadas.contains(combinada(0, 1, 7, 10)));
  // Row 1 holds 14-point text and is as tall as the spreadsheet would make it.
  EXPECT_EQ(v.hoja(0)["altos"].toObject()["0"].toInt(), 360);
  EXPECT_EQ(v.hoja(0)["altos"].toObject()["2"].toInt(), 255);
}

}  // namespace

namespace {

// The smallest workbook (its stream lives in the mini stream) and a large one (thousands
// of texts, the string table continued over many records) both open with every value.
TEST(XlrdLibro, UnLibroVacioYUnoConMilesDeTextos) {
  SuiteTemporal s;
  AplicacionHoja app;
  app.WorkbooksAdd().SaveAs(s.ruta("vacio"));
  LibroHoja& grande = app.WorkbooksAdd();
  HojaCalculo& h = grande.Worksheets(1);
  QStringList esperados;
  for (int i = 0; i < 3000; ++i) {
    const QByteArray t =
        QByteArray::number(i) + (i % 3 ? QByteArray(37 * (i % 11), 'a' + i % 26) : QByteArray(500, '\x80'));
    h.setCells(1 + i, 1 + i % 3, t);
    esperados.append(QString::number(i) +
                     (i % 3 ? QString(37 * (i % 11), QChar('a' + i % 26)) : QString(500, QChar(0x20AC))));
  }
  grande.SaveAs(s.ruta("grande"));

  const VolcadoXlrd vacio = vuelcaConXlrd(s.ruta("vacio.xls"));
  EXIGE_XLRD(vacio);
  ASSERT_TRUE(vacio.error.isEmpty()) << vacio.error.toStdString();
  EXPECT_EQ(vacio.hoja(0)["nombre"].toString(), "Hoja1");
  EXPECT_EQ(vacio.hoja(0)["filas"].toInt(), 0);

  const VolcadoXlrd v = vuelcaConXlrd(s.ruta("grande.xls"));
  ASSERT_TRUE(v.error.isEmpty()) << v.error.toStdString();
  const QJsonArray celdas = v.hoja(0)["celdas"].toArray();
  ASSERT_EQ(celdas.size(), 3000);
  for (const auto& c : celdas) {
    const QJsonObject o = c.toObject();
    const int i = o["fila"].toInt() - 1;
    ASSERT_EQ(o["columna"].toInt(), 1 + i % 3);
    ASSERT_EQ(o["valor"].toString(), esperados[i]) << i;
  }
}

}  // namespace
