#pragma once

#include <vector>

#include "EntradaCompuesta.h"
#include "GlobalesLibro.h"
#include "SubflujoLibro.h"
#include "TablaEstilos.h"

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
