/*
 * Places the slider under its anchor, centred on it horizontally.
 */
#include "preferences/DisenoDeslizador.h"

#include <algorithm>

namespace DisenoDeslizador {

Rect LugarSonido(const Rect& s, const Rect& d, double anchoForm) {
  const double centrado = s.Left + DisenoMenu::Divide(s.Width - d.Width, 2);
  // Clamped to the window; a window narrower than the slider puts it at 0.
  return {std::max(0.0, std::min(centrado, anchoForm - d.Width)), s.Top + s.Height, d.Width, d.Height};
}

Rect LugarPrefe(const Rect& p, const Rect& a, const Rect& d) {
  return {p.Left + DisenoMenu::Divide(p.Width - d.Width, 2), p.Top + a.Top + a.Height, d.Width, d.Height};
}

}  // namespace DisenoDeslizador
