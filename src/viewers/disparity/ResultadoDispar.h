#pragma once

#include <QByteArray>

class LectorRegistro;

// The fixation-disparity record of a result file in Dispar: what Quintar lists and writes.
struct ResultadoDispar {
  QByteArray Distancia;  // test distance in cm, as decimal digits
  qint16 ValorH = 0;
  qint16 ValorV = 0;
  float DisparH = 0;  // with sign
  float DisparV = 0;
  float BaseH = 0;  // base index: 0 or 1 from the file, made non-negative; 2 for a zero disparity
  float BaseV = 0;

  // Reads the whole record from the start of the file: head, text lines (at most 11), the
  // items of the test, in order and count. Raises ErrorRegistro when the file does not hold
  // them; nothing after the vertical base is read.
  static ResultadoDispar Lee(LectorRegistro& r);

  // Index into the base texts (0 to 2): the base rounded, halves to even; a value beyond
  // the tables gives 2, the empty text.
  static int IndiceBase(float base);
};
