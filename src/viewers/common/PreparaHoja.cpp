/*
 * Formats sheets through the HojaCalculo and RangoHoja wrappers and gives the last row of the data
 * formats.
 */
#include "viewers/common/PreparaHoja.h"

#include <algorithm>

#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/RangoHoja.h"

namespace PreparaHoja {

void DiezColumnas(HojaCalculo& hoja, const QByteArray& nombre) {
  hoja.setName(nombre);
  hoja.Range("A:U").ClearContents();
  hoja.Range("A:C").setColumnWidth(12);
  hoja.Range("D:J").setColumnWidth(10);
  hoja.Range("A1:J2").setFontBold(true);
  RangoHoja columnas = hoja.Range("A:J");
  columnas.setHorizontalAlignment(RangoHoja::kCentro);
  columnas.setVerticalAlignment(RangoHoja::kCentro);
  RangoHoja a1 = hoja.Range("A1");
  a1.setHorizontalAlignment(RangoHoja::kIzquierda);
  a1.setFontSize(14);
}

QByteArray FilaFinalFormatos(int numFicheros) {
  // With 10 files the formats end at row 14; the cap keeps the row from ever passing the sheet's
  // last.
  return QByteArray::number(std::min(numFicheros + 4, kUltimaFilaHoja));
}

}  // namespace PreparaHoja
