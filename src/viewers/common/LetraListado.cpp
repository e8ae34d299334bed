#include "viewers/common/LetraListado.h"

#include <algorithm>
#include <cmath>

namespace LetraListado {

double PuntosQueCaben(qsizetype caracteres, double anchoCaracter, double anchoUtil) {
  const double necesario = static_cast<double>(caracteres) * anchoCaracter;
  if (necesario <= anchoUtil || necesario <= 0) return kPuntosDiseno;
  // Character widths of a fixed-pitch face grow with its size.
  const double puntos = std::floor(kPuntosDiseno * anchoUtil / necesario * 4) / 4;
  return std::max(kPuntosMinimos, puntos);
}

}  // namespace LetraListado
