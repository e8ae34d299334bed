#pragma once

#include "viewers/common/DisenoLibro.h"

class ModeloMardel;

// Mardel's workbook layout: ID, date, time, final value and the five sensitivities, one
// row per file of the last listing. An existing workbook of the same name is reused.
class LibroMardel : public DisenoLibro {
 public:
  explicit LibroMardel(const ModeloMardel& modelo) : modelo_(modelo) {}

  bool reutilizaLibro() const override { return true; }
  void preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const override;
  // Rows come from the last listing only.
  void escribeFila(HojaCalculo&, int, const NombreFichero&, bool) const override {}
  int filasListado() const override;
  void escribeFilaListado(HojaCalculo& hoja, int fila, int i) const override;

 private:
  const ModeloMardel& modelo_;
};
