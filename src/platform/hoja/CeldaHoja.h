#pragma once

#include <QList>
#include <QString>

#include "platform/hoja/RegistroBiff.h"

// One cell of a sheet. Cells written through the layer hold their value; cells read from
// a file and not touched since keep their records as they were (a formula with its shared
// formula, array or cached string, an error value, a rich text ...), and only their XF is
// rewritten.
struct CeldaHoja {
  enum class Tipo { Vacia, Numero, Texto, Leida };
  Tipo tipo = Tipo::Vacia;
  int estilo = 0;  // in the workbook's TablaEstilos
  double numero = 0;
  QString texto;
  QList<RegistroBiff> registros;  // Leida: the cell's record first, then those that belong to it
};
