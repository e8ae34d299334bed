/*
 * Converts the physical screen size to millimetres (times 10 for centimetres, times 25.4 for
 * inches) and divides the window's twips by it, once per axis.
 */
#include "preferences/EscalaPantalla.h"

#include <cmath>

namespace {

double twipsPorMm(double twipsVentana, double milimetros) {
  if (!(milimetros > 0) || !std::isfinite(milimetros)) return EscalaPantalla::kTwipsMmNominal;
  return twipsVentana / milimetros;
}

}  // namespace

EscalaPantalla EscalaPantalla::CalculaEscala(double anchoForm, double altoForm, const Preferencias& p) {
  EscalaPantalla e;
  e.AnchoForm = anchoForm;
  e.AltoForm = altoForm;
  const double f = p.Pulgadas ? 25.4 : 10.0;
  e.TamBoton = 1;
  e.TwipsMmX = twipsPorMm(anchoForm, static_cast<double>(p.AnchoPantalla) * f);
  e.TwipsMmY = twipsPorMm(altoForm, static_cast<double>(p.AltoPantalla) * f);
  // EscalaTexto equals TwipsMmX when TamTexto is 7 and grows in proportion to TamTexto.
  e.EscalaTexto = e.TwipsMmX * p.TamTexto / 7;
  return e;
}
