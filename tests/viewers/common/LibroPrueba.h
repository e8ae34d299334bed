#pragma once

#include "viewers/common/DisenoLibro.h"

class ModeloPrueba;

// ModeloPrueba's workbook: the title, a header row, and per file its ID, date, time,
// distance and value.
class LibroPrueba : public DisenoLibro {
 public:
  explicit LibroPrueba(const ModeloPrueba& modelo) : modelo_(modelo) {}

  bool reutilizaLibro() const override { return false; }
  void preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const override;
  void escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& nombre, bool signo) const override;

 private:
  const ModeloPrueba& modelo_;
};
