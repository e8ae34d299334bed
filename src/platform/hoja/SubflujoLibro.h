#pragma once

#include <QByteArray>
#include <memory>

#include "platform/hoja/ContenidoHoja.h"

// One sheet's substream of the workbook stream, in the order of the sheet list.
struct SubflujoLibro {
  QByteArray original;                  // the bytes as read, written again while the sheet is unchanged
  qsizetype posicion = 0;               // where they were in the stream read
  int referencias = 0;                  // LABELSST cells in the bytes as read
  std::unique_ptr<ContenidoHoja> hoja;  // worksheets only
};
