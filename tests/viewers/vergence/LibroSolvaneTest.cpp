/*
 * Exports the vergence listing to an .xls workbook through ExportacionLibro and reads it back as
 * JSON with xlrd. The checks cover the title, header rows, cell styles, merged ranges, column
 * widths and data rows. Each export is preceded by LlenaListado, as in the window. Files that
 * cannot be read are reported through the callback into avisos. Other tests cover an empty folder,
 * rewriting an existing workbook, an unreadable workbook and the row limit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "SuiteSolvane.h"
#include "VisorCargadoPrueba.h"
#include "VolcadoXlrd.h"
#include "platform/Numeros.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/vergence/LibroSolvane.h"
#include "viewers/vergence/ModeloSolvane.h"

using LibroXlrd::celda;
using LibroXlrd::texto;

namespace {

class LibroSolvaneTest : public VisorCargadoPrueba<ModeloSolvane, SuiteSolvane> {
 protected:
  // Lists the folder as the window does before an export, then exports.
  Resultado exporta(const QByteArray& nombre, bool vertical = false, const QByteArray& ID0 = "") {
    // Cleared first so avisos holds only this export's warnings.
    avisos.clear();
    visor.LlenaListado(ID0, vertical, {});
    ExportacionLibro e(visor, libro);
    return e.CmdCopia(nombre, ID0, vertical,
                      [this](const QByteArray& n, const Resultado&) { avisos.append(n); }, {});
  }
  // An empty object means xlrd could not read the workbook, which each test checks before looking
  // at cells.
  QJsonObject lee(const QString& nombre) { return leeLibroConXlrd(suite.ruta("ExcelFiles/" + nombre)); }
  // Texts of columns A to J in row n, the ten columns the data rows use.
  static QStringList fila(const QJsonObject& l, int n) {
    QStringList t;
    for (char c = 'A'; c <= 'J'; ++c) t.append(texto(l, QString(QLatin1Char(c)) + QString::number(n)));
    return t;
  }

  // Built over the fixture's modelo, so it sees the texts and data that visor loads into it.
  LibroSolvane libro{modelo};
  QList<QByteArray> avisos;
};

}  // namespace

TEST_F(LibroSolvaneTest, VistaHorizontal) {
  suite.escribeVergencias("1234(2021-07-22)10h15m", FicheroVergencias{}.datos());
  FicheroVergencias roto;
  // A non-numeric third item makes this file unreadable: it is reported once and gives no row.
  roto.tercero = "\"x\"";
  suite.escribeVergencias("1235(2021-07-22)10h16m", roto.datos());
  ASSERT_TRUE(exporta("Dvergen(2024-03-05)"));
  EXPECT_EQ(avisos, (QList<QByteArray>{"1235(2021-07-22)10h16m"}));

  const QJsonObject l = lee("Dvergen(2024-03-05).xls");
  ASSERT_FALSE(l.isEmpty()) << "xlrd no puede leer el libro";
  EXPECT_EQ(l["hojas"].toArray()[0].toString(), "G123");
  EXPECT_EQ(texto(l, "A1"), "G123 I277");
  EXPECT_TRUE(celda(l, "A1")["negrita"].toBool());
  EXPECT_EQ(celda(l, "A1")["puntos"].toDouble(), 14);
  // xlrd codes horizontal alignment 1 as left and 2 as centred, and vertical alignment 1 as
  // centred.
  EXPECT_EQ(celda(l, "A1")["horizontal"].toInt(), 1);  // left
  EXPECT_EQ(texto(l, "E1"), "I503");
  EXPECT_TRUE(celda(l, "E1")["ajuste"].toBool());
  EXPECT_EQ(texto(l, "H1"), "I504");
  EXPECT_TRUE(celda(l, "H1")["ajuste"].toBool());
  EXPECT_EQ(fila(l, 2),
            (QStringList{"ID", "G287", "G288", "D(cm)", "I497", "I498", "I499", "I497", "I498", "I499"}));
  for (char c = 'A'; c <= 'J'; ++c) {
    const QString d = QString(QLatin1Char(c)) + "2";
    EXPECT_TRUE(celda(l, d)["negrita"].toBool()) << c;
    EXPECT_EQ(celda(l, d)["horizontal"].toInt(), 2) << c;  // centred
    EXPECT_EQ(celda(l, d)["vertical"].toInt(), 1) << c;
  }
  const QJsonArray combinadas = l["combinadas"].toArray();
  // xlrd gives a merged range as first row, end row, first column, end column, with both ends
  // exclusive, so {0,1,4,7} is E1:G1.
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 4, 7})) << "E1:G1";
  EXPECT_TRUE(combinadas.contains(QJsonArray{0, 1, 7, 10})) << "H1:J1";
  EXPECT_EQ(combinadas.size(), 2);
  const QJsonObject anchos = l["anchos"].toObject();
  // Widths are in character units, with a tolerance of 0.8.
  for (const char* c : {"A", "B", "C"}) EXPECT_NEAR(anchos[c].toDouble(), 12, 0.8) << c;
  for (const char* c : {"D", "E", "F", "G", "H", "I", "J"}) EXPECT_NEAR(anchos[c].toDouble(), 10, 0.8) << c;

  // Signed values with at most two decimals and no base labels; the unreadable file takes
  // no row.
  EXPECT_EQ(fila(l, 3),
            (QStringList{"1234", "2021/07/22", "10h15m", "40", "12.5", "-12.5", "0", "8", "-4.25", "1.23"}));
  EXPECT_EQ(texto(l, "A4"), "");
  // The value columns' format covers rows 3 to NumFicheros + 4 (2 files: row 6).
  for (const char* d : {"E3", "J3", "E6", "J6"}) EXPECT_EQ(celda(l, d)["formato"].toString(), "###0.00") << d;
}

TEST_F(LibroSolvaneTest, VistaVerticalYFicheroAntiguo) {
  // The older file has no vertical groups, so its row reads as zeros. The two rows are sorted
  // before comparing, so the test does not depend on listing order.
  suite.escribeVergencias("1234(2021-07-22)10h15m", FicheroVergencias{}.datos());
  FicheroVergencias antiguo;
  antiguo.lineas = {"corta"};
  antiguo.N = "1";
  suite.escribeVergencias("99(2021-07-23)11h00m", antiguo.datos());
  ASSERT_TRUE(exporta("V", true));
  const QJsonObject l = lee("V.xls");
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(texto(l, "A1"), "G123 I278");
  EXPECT_EQ(texto(l, "E1"), "I505");
  EXPECT_EQ(texto(l, "H1"), "I506");
  QList<QStringList> filas = {fila(l, 3), fila(l, 4)};
  std::sort(filas.begin(), filas.end());
  EXPECT_EQ(filas[0],
            (QStringList{"1234", "2021/07/22", "10h15m", "40", "2", "-1.5", "0.75", "-3", "4.5", "0"}));
  EXPECT_EQ(filas[1], (QStringList{"99", "2021/07/23", "11h00m", "40", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(LibroSolvaneTest, SoloCabecerasSinFicheros) {
  ASSERT_TRUE(exporta("Vacio"));
  const QJsonObject l = lee("Vacio.xls");
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(texto(l, "A1"), "G123 I277");
  EXPECT_EQ(texto(l, "A2"), "ID");
  EXPECT_EQ(texto(l, "A3"), "");
}

TEST_F(LibroSolvaneTest, ReutilizaElLibroExistente) {
  suite.escribeVergencias("1(2021-07-22)10h15m", FicheroVergencias{}.datos());
  suite.escribeVergencias("2(2021-07-22)10h16m", FicheroVergencias{}.datos());
  ASSERT_TRUE(exporta("R"));
  // This file shares the workbook's base name with another extension, to show the export removes
  // only the .xls.
  suite.escribe("ExcelFiles/R.txt", "otro fichero");
  // With one file gone, the second export has one row, so anything left in A4 would come from the
  // first export.
  ASSERT_TRUE(QFile::remove(suite.ruta("Resultados/Vergencias/2(2021-07-22)10h16m")));
  ASSERT_TRUE(exporta("R", true));
  const QJsonObject l = lee("R.xls");
  ASSERT_FALSE(l.isEmpty());
  // Columns A to U were cleared and rewritten: one row only, in the vertical view.
  EXPECT_EQ(texto(l, "A1"), "G123 I278");
  EXPECT_EQ(texto(l, "A3"), "1");
  EXPECT_EQ(texto(l, "A4"), "");
  // Files of the same name with another extension stay.
  EXPECT_TRUE(suite.existe("ExcelFiles/R.txt"));
}

TEST_F(LibroSolvaneTest, LibroExistenteIlegibleFalla) {
  suite.escribeVergencias("1(2021-07-22)10h15m", FicheroVergencias{}.datos());
  suite.escribe("ExcelFiles/Malo.xls", "esto no es un libro");
  // An existing .xls that is not a workbook makes the export fail, and the file stays exactly as
  // it was.
  EXPECT_FALSE(exporta("Malo"));
  QFile f(suite.ruta("ExcelFiles/Malo.xls"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "esto no es un libro");
}

// 254 files fail. With 253 files, rows 3 to 255 take the data rows, so A255 holds the last one.
TEST_F(LibroSolvaneTest, MasDe253FilasFalla) {
  for (int i = 0; i < 254; ++i)
    suite.escribeVergencias("P" + QByteArray::number(i) + "(2024-03-05)10h00m", FicheroVergencias{}.datos());
  EXPECT_FALSE(exporta("Grande"));
  QFile::remove(suite.ruta("Resultados/Vergencias/P0(2024-03-05)10h00m"));
  ASSERT_TRUE(exporta("Grande"));
  const QJsonObject l = lee("Grande.xls");
  EXPECT_NE(texto(l, "A255"), "");
}
