#pragma once

#include <QByteArray>

class HojaCalculo;

// Sheet preparation that more than one workbook layout shares.
namespace PreparaHoja {

// The last row a sheet has: the number formats of the data columns stop there at most.
constexpr int kUltimaFilaHoja = 65536;

// Name, contents of A to U cleared, widths A to C 12 and D to J 10, rows 1 and 2 of A to J
// bold, A to J centred both ways, A1 left-aligned at 14 points.
void DiezColumnas(HojaCalculo& hoja, const QByteArray& nombre);

// Last row of the data formats: the count of the last listing and four more.
QByteArray FilaFinalFormatos(int numFicheros);

}  // namespace PreparaHoja
