/*
 * Builds the bytes of a visual-acuity result file from FicheroAV's fields, with CRLF line ends and
 * each row's items joined by commas. An empty count field is replaced by the real count of lines
 * or rows.
 */
#include "FicheroAV.h"

namespace {

QByteArray filas(const QList<FicheroAV::Fila>& bloque) {
  QByteArray d;
  for (const FicheroAV::Fila& f : bloque) d += f.join(',') + "\r\n";
  return d;
}

QByteArray cuenta(const QByteArray& fijada, qsizetype n) {
  return fijada.isEmpty() ? QByteArray::number(n) : fijada;
}

}  // namespace

QByteArray FicheroAV::datos() const {
  QByteArray d = "\"ZEL Vision\"," + version + ',' + cuenta(N, lineas.size()) + "\r\n";
  for (const QByteArray& l : lineas) d += '"' + l + "\"\r\n";
  d += "\"a\",\"b\"," + distancia + ",\"d\",5\r\n";
  // The older layout writes no count lines and leaves bloque2 out.
  if (dosBloques()) {
    d += cuenta(m1, bloque1.size()) + "\r\n" + filas(bloque1);
    d += cuenta(m2, bloque2.size()) + "\r\n" + filas(bloque2);
  } else {
    d += filas(bloque1);
  }
  return d;
}
