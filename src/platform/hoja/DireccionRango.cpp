/*
 * Parses A1-style addresses into AreaHoja rectangles and writes them back. lee splits at the first
 * colon, parses each side with leeExtremo (an optional "$", one to three letters, an optional "$",
 * up to five digits) and orders the corners, so "C40:A3" gives rows 2 to 39 and columns 0 to 2. A
 * side without a row is accepted only when both sides lack one, which makes whole columns.
 */
#include "platform/hoja/DireccionRango.h"

#include <QString>

#include "platform/hoja/ErrorHoja.h"

namespace DireccionRango {

namespace {

struct Extremo {
  int columna = -1;
  int fila = -1;  // -1: no row given
};

[[noreturn]] void falla(const QByteArray& direccion) {
  throw ErrorHoja(QStringLiteral("Dirección de rango no válida: \"%1\"").arg(QString::fromLatin1(direccion)));
}

Extremo leeExtremo(const QByteArray& texto, const QByteArray& direccion) {
  Extremo e;
  qsizetype i = 0;
  if (i < texto.size() && texto[i] == '$') ++i;
  int columna = 0;
  int letras = 0;
  while (i < texto.size()) {
    char c = texto[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    // Letters count in base 26 with A as 1: "AA" gives 1 * 26 + 1 = 27, stored as column 26.
    columna = columna * 26 + (c - 'A' + 1);
    if (++letras > 3) falla(direccion);
    ++i;
  }
  if (letras == 0 || columna > kColumnas) falla(direccion);
  e.columna = columna - 1;
  if (i < texto.size() && texto[i] == '$') {
    ++i;
    // A "$" must be followed by a row.
    if (i == texto.size()) falla(direccion);
  }
  // No digits means no row, and fila stays -1.
  if (i == texto.size()) return e;
  int fila = 0;
  int cifras = 0;
  while (i < texto.size()) {
    const char c = texto[i];
    if (c < '0' || c > '9' || ++cifras > 5) falla(direccion);
    fila = fila * 10 + (c - '0');
    ++i;
  }
  if (fila < 1 || fila > kFilas) falla(direccion);
  e.fila = fila - 1;
  return e;
}

}  // namespace

AreaHoja lee(const QByteArray& direccion) {
  const qsizetype dos = direccion.indexOf(':');
  const QByteArray primero = dos < 0 ? direccion : direccion.left(dos);
  // Without a colon both ends parse the same text, which yields a single cell.
  const QByteArray segundo = dos < 0 ? direccion : direccion.mid(dos + 1);
  const Extremo a = leeExtremo(primero, direccion);
  const Extremo b = leeExtremo(segundo, direccion);
  AreaHoja r;
  if (a.fila < 0 || b.fila < 0) {
    // Whole columns need the colon and no row on either side.
    if (dos < 0 || a.fila >= 0 || b.fila >= 0) falla(direccion);
    r.fila1 = 0;
    r.fila2 = kFilas - 1;
    r.columnasEnteras = true;
  } else {
    r.fila1 = std::min(a.fila, b.fila);
    r.fila2 = std::max(a.fila, b.fila);
  }
  r.columna1 = std::min(a.columna, b.columna);
  r.columna2 = std::max(a.columna, b.columna);
  return r;
}

QByteArray nombreColumna(int columna) {
  QByteArray r;
  int n = columna + 1;
  while (n > 0) {
    // Base 26 without a zero digit: column 27 gives n = 28, so the remainder 1 gives "B", then n =
    // 1 gives "A", and the result is "AB".
    const int resto = (n - 1) % 26;
    r.prepend(static_cast<char>('A' + resto));
    n = (n - 1) / 26;
  }
  return r;
}

QByteArray escribe(const AreaHoja& area) {
  QByteArray a = nombreColumna(area.columna1) + QByteArray::number(area.fila1 + 1);
  if (area.fila1 == area.fila2 && area.columna1 == area.columna2) return a;
  return a + ':' + nombreColumna(area.columna2) + QByteArray::number(area.fila2 + 1);
}

}  // namespace DireccionRango
