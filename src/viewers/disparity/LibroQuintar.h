#pragma once

#include "viewers/common/DisenoLibro.h"

class ModeloQuintar;

// Quintar's two workbook layouts: the signed one (check box ticked) with value and
// disparity per direction, and the magnitude one with a base column per direction.
class LibroQuintar : public DisenoLibro {
 public:
  explicit LibroQuintar(const ModeloQuintar& modelo) : modelo_(modelo) {}

  bool reutilizaLibro() const override { return false; }
  void preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const override;
  void escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& nombre, bool signo) const override;

 private:
  const ModeloQuintar& modelo_;
};
