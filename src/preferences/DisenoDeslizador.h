#pragma once

#include "window/DisenoMenu.h"

// The value slider FrmDesliza in twips: its parts, and where it opens on the window, below
// the sounds panel for a sound value and below the anaglyph frames, centred on the
// preferences panel, for any other number.
namespace DisenoDeslizador {

using DisenoMenu::Rect;

inline constexpr Rect kLabel14{120, 60, 6855, 360};
inline constexpr Rect kDatMenos{120, 660, 540, 540};
inline constexpr Rect kDatMas{6435, 660, 540, 540};
inline constexpr Rect kLinTrab{1020, 870, 5055, 120};
inline constexpr double kTopDeslizador = 600, kAnchoDeslizador = 420, kAltoDeslizador = 660;
inline constexpr Rect kTexMin[2] = {{780, 1320, 480, 300}, {1260, 1320, 1200, 300}};
inline constexpr Rect kTexMax[2] = {{5835, 1320, 480, 300}, {4635, 1320, 1200, 300}};

// Just below FrmSonidos, centred on it, but held inside the window (which the centring alone
// does not: the slider is wider than the frame, which stands near the window's left edge).
Rect LugarSonido(const Rect& FrmSonidos, const Rect& FrmDesliza, double anchoForm);
// Below the anaglyph frames (FrmAnaglifo inside FrmPrefe), centred on FrmPrefe.
Rect LugarPrefe(const Rect& FrmPrefe, const Rect& FrmAnaglifo, const Rect& FrmDesliza);

}  // namespace DisenoDeslizador
