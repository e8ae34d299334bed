#pragma once

#include <QByteArray>
#include <memory>

#include "platform/hoja/ContenidoLibro.h"

// Reads an Excel 97-2003 workbook (BIFF8 in a compound file) so that it can be changed
// and written back with nothing lost. Throws ErrorHoja for anything it cannot carry over
// whole: not a compound file, no "Workbook" stream, BIFF5 or older, encrypted, damaged.
class LectorLibro {
 public:
  // Cells a workbook may hold in all its sheets (some 230 MB in memory); blank cells in
  // the format they would have anyway are not counted, as they are not kept.
  static constexpr size_t kMaxCeldas = size_t{1} << 21;

  static std::unique_ptr<ContenidoLibro> lee(const QByteArray& fichero);
  // The same for a compound file already read, whose "Workbook" stream holds the workbook.
  static std::unique_ptr<ContenidoLibro> lee(EntradaCompuesta raiz);
};
