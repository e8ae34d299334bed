#pragma once

#include "preferences/Preferencias.h"

// The scale of the examination screen: twips of the window per millimetre of the real
// screen, across and down, and the gap between the characters of the preview rows.
struct EscalaPantalla {
  // 1440 twips to the logical inch: the scale used while the physical size is unknown.
  static constexpr double kTwipsMmNominal = 1440.0 / 25.4;

  double AnchoForm = 0;
  double AltoForm = 0;
  double TwipsMmX = kTwipsMmNominal;
  double TwipsMmY = kTwipsMmNominal;
  double EscalaTexto = 0;
  int TamBoton = 0;

  // From the window's size in twips and the screen's physical size. A width or height of 0
  // or below (or not finite) has no scale: that direction takes the nominal one, so nothing
  // divides by zero and the preview still draws.
  static EscalaPantalla CalculaEscala(double anchoForm, double altoForm, const Preferencias& p);
};
