#pragma once

#include <QString>

class HojaCalculo;

// Fills a sheet the way the disparity viewer lays out its workbook (magnitude layout):
// header rows 1 and 2, then `filas` data rows from row 3.
void llenaComoVisor(HojaCalculo& hoja, int filas);

// The value the data row of row `fila` holds in column F.
float disparidadDeFila(int fila);
