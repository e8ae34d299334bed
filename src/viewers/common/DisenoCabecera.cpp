/*
 * Places the top row of a viewer's window in twips. ColocaCabecera first shrinks Frame2 by what
 * the row overflows. If even its minimum width leaves no room for the check box's caption, the
 * check box moves down beside the title.
 */
#include "viewers/common/DisenoCabecera.h"

#include <algorithm>

namespace DisenoCabecera {

Cabecera ColocaCabecera(double anchoVentana, double anchoChk) {
  Cabecera c;
  // This is how far the row at design widths overflows the window. With a check box needing 5000
  // in a 17600 window, the row needs 7800 + 4800 + 240 + 5000 + 240 = 18080. That is 480 too much,
  // so Frame2 becomes 4320 and the check box starts at 12360 with width 5000.
  const double sobra = kLeftFrame2 + kAnchoFrame2 + kSeparacion + anchoChk + kMargen - anchoVentana;
  c.AnchoFrame2 = std::clamp(kAnchoFrame2 - std::max(0.0, sobra), kAnchoFrame2Minimo, kAnchoFrame2);
  c.LeftChk = kLeftFrame2 + c.AnchoFrame2 + kSeparacion;
  const double necesario = std::min(anchoChk, kAnchoChk);
  c.AnchoChk = std::clamp(anchoVentana - c.LeftChk - kMargen, necesario, kAnchoChk);
  c.AnchoEtiqueta = std::min(kAnchoEtiqueta, anchoVentana - kLeftEtiqueta - kMargen);
  // This applies only when a check box exists. If Frame2 at its minimum still pushes the caption
  // past the margin, the check box goes to the title's row at its right end.
  if (anchoChk > 0 && c.LeftChk + necesario + kMargen > anchoVentana) {
    c.AnchoChk = necesario;
    c.LeftChk = anchoVentana - kMargen - necesario;
    c.TopChk = kTopEtiqueta;
    c.AnchoEtiqueta = std::min(c.AnchoEtiqueta, c.LeftChk - kSeparacion - kLeftEtiqueta);
  }
  return c;
}

double EscalaAyuda(double anchoVentana, double altoVentana, double topListado, double anchoImagen,
                   double altoImagen) {
  // A picture with no size is left at its own size instead of dividing by zero.
  if (anchoImagen <= 0 || altoImagen <= 0) return 1;
  return std::min({1.0, (anchoVentana - kLeftAyuda - kMargen) / anchoImagen,
                   (altoVentana - topListado - kMargen) / altoImagen});
}

}  // namespace DisenoCabecera
