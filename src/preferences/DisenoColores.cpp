/*
 * Gives the rectangles of the colour frames' parts in twips, each choosing between design and
 * compact sizes by the compacto flag. Positions come from an index times a fixed step. Swatches
 * wrap every kPorFila, and the Syntonic names are derived from their swatches so they stay beneath
 * them in both sizes.
 */
#include "preferences/DisenoColores.h"

namespace DisenoColores {

namespace {

constexpr double kSeparacion = 120;
constexpr double kPasoFila = 540;
constexpr double kPasoMuestra = 600, kAnchoMuestra = 540, kAltoMuestra = 360;
constexpr double kTopMuestras = 300;

// The compact frames: three colour frames of this width in a mode frame of kAnchoModoCompacto.
constexpr double kSeparacionCompacta = 90;
constexpr double kAnchoMarcoCompacto = 2395, kAltoMarcoCompacto = 1815, kTopMarcosCompactos = 300;
constexpr double kPasoFilaCompacta = 450, kTopFilaCompacta = 360;
constexpr double kPasoMuestraCompacta = 400, kAnchoMuestraCompacta = 360, kAltoMuestraCompacta = 300;
constexpr double kPasoFilaNormalCompacta = 360, kPasoFilaSyntonicCompacta = 660;

}  // namespace

Rect MarcoColor(int i, bool compacto) {
  // Example: compact i = 1 gives left 90 + 2485 = 2575; design i = 2 gives 120 + 7200 = 7320,
  // ending at 10800 inside kAnchoModo 10935.
  if (compacto)
    return {kSeparacionCompacta + i * (kAnchoMarcoCompacto + kSeparacionCompacta), kTopMarcosCompactos,
            kAnchoMarcoCompacto, kAltoMarcoCompacto};
  return {kSeparacion + i * (kAnchoMarco + kSeparacion), kTopMarcos, kAnchoMarco, kAltoMarco};
}

Rect EtiquetaComponente(int c, bool compacto) {
  // Label and box share the top of their row; the design step is 540, so c = 2 starts at 1500.
  if (compacto) return {150, kTopFilaCompacta + c * kPasoFilaCompacta, 300, 375};
  return {180, 420 + c * kPasoFila, 300, 375};
}

Rect CajaComponente(int c, bool compacto) {
  if (compacto) return {480, kTopFilaCompacta + c * kPasoFilaCompacta, 780, 375};
  return {540, 420 + c * kPasoFila, 840, 375};
}

Rect Muestra(bool compacto) { return compacto ? Rect{1380, kTopFilaCompacta, 895, 900} : kMuestra; }

Rect Juntos(bool compacto) { return compacto ? Rect{1380, 1320, 895, 375} : kJuntos; }

double AltoPaleta(bool compacto) { return compacto ? kAltoPaletaCompacta : kAltoPaleta; }

Rect MuestraNormal(int j, bool compacto) {
  // Column j % 16, row j / 16: in the design size j = 17 lies at left 720, top 720.
  if (compacto)
    return {kSeparacion + (j % kPorFila) * kPasoMuestraCompacta,
            kTopMuestras + (j / kPorFila) * kPasoFilaNormalCompacta, kAnchoMuestraCompacta,
            kAltoMuestraCompacta};
  return {kSeparacion + (j % kPorFila) * kPasoMuestra, kTopMuestras + (j / kPorFila) * 420, kAnchoMuestra,
          kAltoMuestra};
}

Rect MuestraSyntonic(int j, bool compacto) {
  if (compacto)
    return {kSeparacion + (j % kPorFila) * kPasoMuestraCompacta,
            kTopMuestras + (j / kPorFila) * kPasoFilaSyntonicCompacta, kAnchoMuestraCompacta,
            kAltoMuestraCompacta};
  // The 780 row step leaves room for the 300-high name under each 360-high swatch.
  return {kSeparacion + (j % kPorFila) * kPasoMuestra, kTopMuestras + (j / kPorFila) * 780, kAnchoMuestra,
          kAltoMuestra};
}

Rect NombreSyntonic(int j, bool compacto) {
  const Rect m = MuestraSyntonic(j, compacto);
  // The name starts at the swatch's bottom, with the same left and width.
  return {m.Left, m.Top + m.Height, m.Width, 300};
}

Rect Pista(bool compacto) { return compacto ? Rect{120, 1350, 7305, 300} : kPista; }

Rect Ver(bool compacto) { return compacto ? Rect{6540, 300, 885, 375} : kVer; }

Rect OpcionColor(int i) { return {180, 300 + i * 330.0, 2160, 315}; }

Rect OpcionAnaglifo(int i) { return {120, 300 + i * 360.0, 2655, 315}; }

}  // namespace DisenoColores
