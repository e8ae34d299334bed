#pragma once

#include <QByteArray>

#include "platform/Numeros.h"

class LectorRegistro;

// The visual-acuity record of a result file in AV: the test distance and the result row's
// three decimal acuities with their logMAR values.
struct ResultadoAV {
  qint16 Distancia = 0;  // cm
  float AvDec1 = 0, AvDec2 = 0, AvDec3 = 0;
  float LogMar1 = 0, LogMar2 = 0, LogMar3 = 0;  // 0 for an acuity of 0

  // Reads the record from the start of the file: head, text lines (at most 31), five items
  // with the distance, then the rows, in the two-block layout when the version begins with
  // "v2.5" and in the older one-block layout otherwise. The result row is the last row
  // taken. Raises ErrorRegistro when the file does not hold what its layout says.
  static ResultadoAV Lee(LectorRegistro& r, const Numeros::Separadores& s);

  // An acuity or flag item: 0 unless it reads as a number; then its value after the
  // separator exchange. A number that no longer reads as one after it is a failure.
  static float ValorFila(const QByteArray& item, const Numeros::Separadores& s);
  static bool EsNumero(const QByteArray& item);

  // The selector of the older layout, from its second text line: the character after the
  // last blank, or the first when there is none; "P" or "p" gives 1, anything else 0.
  static int Selector(const QByteArray& segundaLinea);
};
