#pragma once

#include <QByteArray>

// How a cell is shown, in the terms the range operations take (alignments as the
// spreadsheet constants: -4131 left, -4108 centred, -4152 right, 1 general; -4160 top,
// -4107 bottom ...).
struct PresentacionCelda {
  bool negrita = false;
  double puntos = 10;
  int horizontal = 1;
  int vertical = -4107;
  bool ajusteTexto = false;
  QByteArray formato;  // number format code in English notation ("General", "##0.00")
};
