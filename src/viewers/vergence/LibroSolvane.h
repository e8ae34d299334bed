#pragma once

#include "viewers/common/DisenoLibro.h"

class ModeloSolvane;

// Solvane's workbook: the two groups of the view (horizontal or vertical) as signed values,
// three columns each. An existing workbook of the same name is reused.
class LibroSolvane : public DisenoLibro {
 public:
  explicit LibroSolvane(const ModeloSolvane& modelo) : modelo_(modelo) {}

  bool reutilizaLibro() const override { return true; }
  void preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const override;
  void escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& nombre, bool signo) const override;

 private:
  const ModeloSolvane& modelo_;
};
