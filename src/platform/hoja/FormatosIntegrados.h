#pragma once

#include <QString>

// The number formats every workbook has without storing them (indices 0 to 163). Only the
// ones whose code does not depend on the machine's locale are named here.
namespace FormatosIntegrados {

// The code of a built-in index, or an empty text when it has none here.
QString codigo(int indice);
// The built-in index of a code, or -1.
int indice(const QString& codigo);

constexpr int kPrimeroPropio = 164;

}  // namespace FormatosIntegrados
