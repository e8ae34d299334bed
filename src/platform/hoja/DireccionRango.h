#pragma once

#include <QByteArray>

#include "platform/hoja/AreaHoja.h"

// Cell addresses in A1 notation: "A1", "C3:C40", "A1:J2", whole columns "A:U"; "$" is
// allowed before a column or a row. Limits of the workbook format: 65536 rows, 256 columns.
namespace DireccionRango {

constexpr int kFilas = 65536;
constexpr int kColumnas = 256;

// Throws ErrorHoja for anything else.
AreaHoja lee(const QByteArray& direccion);

// "E1:F1", or "E1" for a single cell.
QByteArray escribe(const AreaHoja& area);

QByteArray nombreColumna(int columna);

}  // namespace DireccionRango
