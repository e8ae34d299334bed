#pragma once

#include "viewers/common/NombreFichero.h"

class HojaCalculo;

// A viewer's workbook layout, which the export frame fills: the first sheet's name,
// formats and header rows, then one data row per result file read. Failing spreadsheet
// operations raise the spreadsheet layer's ErrorHoja.
class DisenoLibro {
 public:
  virtual ~DisenoLibro() = default;

  // An existing workbook of the same name is reused; otherwise it and every file of that
  // name with another extension are deleted and a new one is written.
  virtual bool reutilizaLibro() const = 0;

  virtual void preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const = 0;
  // The row of the file last read by the viewer (3 to 255).
  virtual void escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& nombre, bool signo) const = 0;

  // A layout that writes the rows kept by the last listing, instead of reading the folder
  // again, gives their count here; -1 (the default) has the frame read the folder.
  virtual int filasListado() const { return -1; }
  // Row i (from 1) of the last listing, into sheet row `fila`.
  virtual void escribeFilaListado(HojaCalculo& hoja, int fila, int i) const {
    (void)hoja, (void)fila, (void)i;
  }
};
