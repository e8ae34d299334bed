#pragma once

#include <QByteArray>
#include <QList>

// The contents of a visual-acuity result file, item by item as they stand in the file (a
// text item with its quotes). A version beginning with "v2.5" writes the two counted
// blocks; any other writes `bloque1` alone, as the older layout's N - 2 rows.
struct FicheroAV {
  using Fila = QList<QByteArray>;  // four items: three acuities and the flag

  QByteArray version = "\"v2.5\"";
  QByteArray N;  // empty: the number of lines
  QList<QByteArray> lineas = {"Agudeza visual", "Paciente de prueba"};
  QByteArray distancia = "40";
  QByteArray m1, m2;  // empty: the number of rows of the block
  QList<Fila> bloque1, bloque2;

  bool dosBloques() const { return version.startsWith("\"v2.5") || version.startsWith("v2.5"); }
  QByteArray datos() const;
};
