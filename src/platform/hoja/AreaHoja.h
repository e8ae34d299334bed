#pragma once

// A rectangle of cells, 0-based and inclusive. Whole columns ("A:U") cover every row and
// say so, because their formats also go to the columns themselves.
struct AreaHoja {
  int fila1 = 0;
  int fila2 = 0;
  int columna1 = 0;
  int columna2 = 0;
  bool columnasEnteras = false;

  bool contiene(int fila, int columna) const {
    return fila >= fila1 && fila <= fila2 && columna >= columna1 && columna <= columna2;
  }
  bool contiene(const AreaHoja& o) const {
    return o.fila1 >= fila1 && o.fila2 <= fila2 && o.columna1 >= columna1 && o.columna2 <= columna2;
  }
  bool corta(const AreaHoja& o) const {
    return o.fila1 <= fila2 && o.fila2 >= fila1 && o.columna1 <= columna2 && o.columna2 >= columna1;
  }
  long long celdas() const { return static_cast<long long>(fila2 - fila1 + 1) * (columna2 - columna1 + 1); }
};
