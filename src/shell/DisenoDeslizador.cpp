/*
 * Places panel d centred under another panel, keeping d's own size, with the width difference
 * halved by DisenoMenu::Divide. LugarSonido puts it right below s; LugarPrefe puts it below a,
 * measured from p's top.
 */
#include "shell/DisenoDeslizador.h"

namespace DisenoDeslizador {

Rect LugarSonido(const Rect& s, const Rect& d) {
  return {s.Left + DisenoMenu::Divide(s.Width - d.Width, 2), s.Top + s.Height, d.Width, d.Height};
}

Rect LugarPrefe(const Rect& p, const Rect& a, const Rect& d) {
  return {p.Left + DisenoMenu::Divide(p.Width - d.Width, 2), p.Top + a.Top + a.Height, d.Width, d.Height};
}

}  // namespace DisenoDeslizador
