#pragma once

#include <vector>

#include "platform/hoja/EntradaCompuesta.h"
#include "platform/hoja/GlobalesLibro.h"
#include "platform/hoja/SubflujoLibro.h"
#include "platform/hoja/TablaEstilos.h"

// A whole workbook file as the layer holds it: the compound file's other storages and
// streams, the globals, the formats in use and each sheet.
class ContenidoLibro {
 public:
  ContenidoLibro() : estilos(globales) {}
  ContenidoLibro(const ContenidoLibro&) = delete;
  ContenidoLibro& operator=(const ContenidoLibro&) = delete;

  EntradaCompuesta raiz;  // its "Workbook" stream is replaced when written
  GlobalesLibro globales;
  TablaEstilos estilos;
  std::vector<SubflujoLibro> subflujos;
};
