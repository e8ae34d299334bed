#pragma once

#include "shell/DisenoMenu.h"

// The numbers of MuestraPreferencias, in twips: the preferences screen's title bar, its
// left panel FrmID with the toolbar Botones2 and the preview Campo, the preferences panel
// FrmPrefe with the frames inside it, the value slider and the sounds panel, from the
// places the last menu layout gave them and the window's size now.
namespace DisenoPreferencias {

using DisenoMenu::Rect;

// Design sizes that the rules read and never change. The frames inside FrmPrefe stand in
// one column at its left; their sizes are the screen's design.
inline constexpr double kAltoGestion = 615;
inline constexpr double kMargen = 240;
inline constexpr double kLeftMarcos = 240;
inline constexpr double kTopFrame4 = 960;  // the colour mode, beside the language frame
inline constexpr double kSeparacion = 120;
inline constexpr Rect kFrame4{0, 0, 5415, 1335};
inline constexpr Rect kFrame5{0, 0, 5415, 1455};
inline constexpr Rect kFrmAnaglifo{0, 0, 10935, 2655};
inline constexpr Rect kFrmDesliza{0, 0, 7095, 1695};
inline constexpr Rect kFrmSonidos{0, 0, 6975, 3615};
// The preview starts this far into FrmID and is as wide as the patient list plus 320.
inline constexpr double kLeftCampo = 200, kTopCampo = 1520, kAnchoListaID = 6615, kMasAnchoCampo = 320;
inline constexpr double kBajoCampo = 480;

struct Disposicion {
  Rect Gestion;
  Rect FrmID;  // reaches to 240 above the window's bottom
  double LeftBotones2 = 0, TopBotones = 0;
  Rect FrmPrefe;
  // Inside FrmPrefe: the colour mode, the screen size and the anaglyph colours.
  Rect Frame4, Frame5, FrmAnaglifo;
  // On the window: the value slider below the anaglyph frames, the sounds panel over
  // FrmID below its toolbar, the preview over the patient list.
  Rect FrmDesliza, FrmSonidos, Campo;
};

Disposicion MuestraPreferencias(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm);

}  // namespace DisenoPreferencias
