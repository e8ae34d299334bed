#include "preferences/DisenoColores.h"

namespace DisenoColores {

namespace {

constexpr double kSeparacion = 120;
constexpr double kPasoFila = 540;
constexpr double kPasoMuestra = 600, kAnchoMuestra = 540, kAltoMuestra = 360;
constexpr double kTopMuestras = 300;

}  // namespace

Rect MarcoColor(int i) {
  return {kSeparacion + i * (kAnchoMarco + kSeparacion), kTopMarcos, kAnchoMarco, kAltoMarco};
}

Rect EtiquetaComponente(int c) { return {180, 420 + c * kPasoFila, 300, 375}; }

Rect CajaComponente(int c) { return {540, 420 + c * kPasoFila, 840, 375}; }

Rect MuestraNormal(int j) {
  return {kSeparacion + (j % kPorFila) * kPasoMuestra, kTopMuestras + (j / kPorFila) * 420, kAnchoMuestra,
          kAltoMuestra};
}

Rect MuestraSyntonic(int j) {
  return {kSeparacion + (j % kPorFila) * kPasoMuestra, kTopMuestras + (j / kPorFila) * 780, kAnchoMuestra,
          kAltoMuestra};
}

Rect NombreSyntonic(int j) {
  const Rect m = MuestraSyntonic(j);
  return {m.Left, m.Top + m.Height, m.Width, 300};
}

Rect OpcionColor(int i) { return {180, 300 + i * 330.0, 2160, 315}; }

Rect OpcionAnaglifo(int i) { return {120, 300 + i * 360.0, 2655, 315}; }

}  // namespace DisenoColores
