/*
 * Lays out Mardel's sheet: preparaHoja clears and formats it and writes the two header rows from
 * the model's header texts, and escribeFilaListado writes one data row per file from the tables
 * the last listing filled. filasListado reports how many such rows exist, so the workbook reflects
 * the last listing and no file is read again.
 */
#include "viewers/contrast/LibroMardel.h"

#include <algorithm>

#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/RangoHoja.h"
#include "viewers/common/PreparaHoja.h"
#include "viewers/contrast/ModeloMardel.h"

namespace {

enum Columna { A = 1, B, C, D, E, F, G, H, I };

}  // namespace

void LibroMardel::preparaHoja(HojaCalculo& hoja, bool, int numFicheros) const {
  const ModeloMardel& m = modelo_;
  hoja.Range("A1").setFontBold(true);
  hoja.setName("Datos");
  hoja.Range("A:U").ClearContents();
  hoja.Range("A:D").setColumnWidth(12);
  hoja.Range("E:O").setColumnWidth(8);
  hoja.Range("A1:O2").setFontBold(true);
  RangoHoja columnas = hoja.Range("A:O");
  columnas.setHorizontalAlignment(RangoHoja::kCentro);
  columnas.setVerticalAlignment(RangoHoja::kCentro);
  RangoHoja a1 = hoja.Range("A1");
  a1.setHorizontalAlignment(RangoHoja::kIzquierda);
  a1.setFontSize(14);
  // With no file listed the range still starts at row 3: it is then rows 2 to 3.
  const int hasta = std::clamp(numFicheros + 2, 2, PreparaHoja::kUltimaFilaHoja);
  // With 4 files listed, hasta is 6 and the integer format covers C3:O6; the clamp also keeps the
  // end at or below the sheet's last row.
  hoja.Range((hasta < 3 ? "C2:O3" : "C3:O" + QByteArray::number(hasta))).setNumberFormat("###0");

  hoja.setCells(1, A, QByteArray("CSF"));
  // D1 holds the final-value text and is merged with D2 below it; E1 holds Cabecera[0] across
  // E1:I1, above the five frequency labels.
  hoja.setCells(1, D, m.Cabecera[3]);
  hoja.setCells(1, E, m.Cabecera[0]);
  hoja.setCells(2, A, QByteArray("ID"));
  hoja.setCells(2, B, m.Cabecera[1]);
  hoja.setCells(2, C, m.Cabecera[2]);
  hoja.setCells(2, E, m.Cabecera[6]);
  hoja.setCells(2, F, QByteArray("3"));
  hoja.setCells(2, G, QByteArray("6"));
  hoja.setCells(2, H, QByteArray("12"));
  hoja.setCells(2, I, QByteArray("18"));
  hoja.Range("E1:I1").Merge();
  hoja.Range("D1:D2").setWrapText(true);
  hoja.Range("D1:D2").Merge();
  // A merged area takes its first cell's format: D2's own "0.0" is set once the area exists.
  hoja.Range("D2").setNumberFormat("0.0");
}

int LibroMardel::filasListado() const { return modelo_.Tablas.Leidos(); }

void LibroMardel::escribeFilaListado(HojaCalculo& hoja, int fila, int i) const {
  const TablasListado& t = modelo_.Tablas;
  hoja.setCells(fila, A, t.TablaID[i]);
  hoja.setCells(fila, B, t.TablaFecha[i]);
  hoja.setCells(fila, C, t.TablaHora[i]);
  hoja.setCells(fila, D, t.TablaValor[i]);
  // Sensitivity j goes to column E + j - 1: entry 1 (frequency 1,5) lands in E under Cabecera[6],
  // and entry 5 (frequency 18) lands in I.
  for (int j = 1; j <= ResultadoCSF::kFrecuencias; ++j) hoja.setCells(fila, E + j - 1, t.TablaCSF[i][j]);
}
