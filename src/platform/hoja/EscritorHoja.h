#pragma once

#include <QByteArray>

#include "platform/hoja/ContenidoHoja.h"

class TablaCadenas;
class TablaEstilos;

// Writes a worksheet substream from its model: the records kept as read, and in their
// marked places the column formats, the dimensions, the cell table (rows in blocks of 32,
// each followed by its cells) and the merged ranges.
class EscritorHoja {
 public:
  // New texts go into the string table and new formats into the globals; referencias
  // receives the LABELSST cells written.
  static QByteArray escribe(const ContenidoHoja& hoja, TablaEstilos& estilos, TablaCadenas& cadenas,
                            int& referencias);

  // Height in twips that a row needs for a font of this size (Excel's automatic height
  // for Arial: about 1.3 times the size, in whole pixels at 96 dpi).
  static quint16 altoParaFuente(int veintavos);
};
