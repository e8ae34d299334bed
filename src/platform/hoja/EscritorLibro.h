#pragma once

#include <QByteArray>

#include "platform/hoja/ContenidoLibro.h"

// Writes a workbook back: the globals with their additions, the sheets that changed
// regenerated, every other sheet's substream byte for byte (only its absolute positions
// moved), inside the compound file with all its other storages and streams.
class EscritorLibro {
 public:
  static QByteArray escribe(ContenidoLibro& libro);
  // The "Workbook" stream alone.
  static QByteArray escribeFlujo(ContenidoLibro& libro);
};
