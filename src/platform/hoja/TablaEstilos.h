#pragma once

#include <QHash>
#include <functional>
#include <vector>

#include "platform/hoja/FormatoCelda.h"

class GlobalesLibro;

// The cell formats in use, each under a small number that cells, rows and columns hold.
// A format read from the file remembers its XF and is written back under it; a changed
// format gets an XF only when the workbook is written (an identical one if the workbook
// has it), so that intermediate states never reach the file.
class TablaEstilos {
 public:
  explicit TablaEstilos(GlobalesLibro& globales);

  bool existeXF(int xf) const;
  // Throws ErrorHoja for an XF the workbook does not have.
  int deXF(int xf);
  int porDefecto();
  const FormatoCelda& formato(int id) const { return entradas_[id].formato; }
  int cambia(int id, const std::function<void(FormatoCelda&)>& cambio);
  // The XF to write for a format, appending fonts and XFs to the globals when needed.
  int xfDe(int id);

 private:
  struct Entrada {
    FormatoCelda formato;
    int xf = -1;
  };
  int interna(FormatoCelda f);

  GlobalesLibro& globales_;
  std::vector<Entrada> entradas_;
  QHash<FormatoCelda, int> indice_;
  QHash<int, int> porXF_;
};
