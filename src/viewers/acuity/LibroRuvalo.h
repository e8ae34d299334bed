#pragma once

#include "viewers/common/DisenoLibro.h"

class ModeloRuvalo;

// Ruvalo's workbook: an existing workbook of the same name is reused; columns A to N of
// its first sheet are cleared and rewritten with the acuities and their logMAR values.
class LibroRuvalo : public DisenoLibro {
 public:
  explicit LibroRuvalo(const ModeloRuvalo& modelo) : modelo_(modelo) {}

  bool reutilizaLibro() const override { return true; }
  void preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const override;
  void escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& nombre, bool signo) const override;

 private:
  const ModeloRuvalo& modelo_;
};
