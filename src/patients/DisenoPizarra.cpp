/*
 * Computes positions on the report board and on its printed page. Board places scale with a unit
 * of one sixty-eighth of the board's height. Printed places use fixed 60-by-80 user units.
 */
#include "patients/DisenoPizarra.h"

#include <algorithm>

#include "platform/Numeros.h"

namespace DisenoPizarra {

Punto CmdPagina(double anchoPizarra) { return {anchoPizarra - 720, 40}; }

double AltoDibujo(double altoPizarra, double altoLineaMinima) {
  // The drawing is never shorter than kLineasAlto lines of the minimum size, so it can be taller
  // than the board.
  return std::max(altoPizarra, kLineasAlto * altoLineaMinima);
}

double Unidad(double altoPizarra) { return altoPizarra / kLineasAlto; }
Punto Titulo(double u) { return {3500, u}; }
Punto Cabecera(double u) { return {1000, 2 * u}; }
Punto Linea(int k, double u) { return {700, (4 + k) * u}; }

// For example, a width of 13 gives 30 - 6.5 = 23.5, which rounds to 24.
double XTitulo(double anchoTitulo) { return Numeros::redondea(30 - Numeros::redondea(anchoTitulo) / 2); }

Punto LineaImpresa(int k) { return {10, 14.0 + k}; }

}  // namespace DisenoPizarra
