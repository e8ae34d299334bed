#pragma once

#include <memory>

#include "platform/hoja/ContenidoLibro.h"

// A new, empty workbook: one empty sheet "Hoja1", Arial 10 as the normal font, the
// records Excel expects of a workbook in the order it writes them. It is built as a
// stream and read back by the same reader as any file, so new and reopened workbooks
// take the same road from there on.
namespace PlantillaLibro {

std::unique_ptr<ContenidoLibro> crea();

}  // namespace PlantillaLibro
