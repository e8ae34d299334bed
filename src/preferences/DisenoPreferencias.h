#pragma once

#include "window/DisenoMenu.h"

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

// The language frame beside the colour mode, with its list opened 360 into it; the save and
// defaults buttons above both.
inline constexpr Rect kFrame8{0, 0, 5280, 1335};
inline constexpr double kTopListIdioma = 360;
inline constexpr Rect kLblIdioma{240, 480, 4800, 495};
inline constexpr Rect kListIdioma{240, kTopListIdioma, 4800, 855};
inline constexpr double kFilaIdioma = 375;  // one row of the list
inline constexpr Rect kCmdGuardaPrefe{240, 240, 3255, 555};
inline constexpr Rect kCmdDefecto{3615, 240, 3255, 555};
// The hidden export button in the title bar, kept inside a narrowed bar.
inline constexpr Rect kCmdGrabaComandos{5040, 90, 1935, 435};
// Inside Frame5: the width above the height, each caption with its box, the unit between.
inline constexpr Rect kLabel1[2] = {{120, 300, 3135, 375}, {120, 900, 3135, 375}};
inline constexpr Rect kPrefeTamano[2] = {{3360, 240, 1095, 435}, {3360, 840, 1095, 435}};
inline constexpr Rect kLbInches{4560, 570, 735, 375};
// The same, closer, in the compact panel.
inline constexpr Rect kFrame5Compacto{0, 0, 4860, 1215};
inline constexpr Rect kLabel1Compacto[2] = {{120, 240, 2580, 375}, {120, 720, 2580, 375}};
inline constexpr Rect kPrefeTamanoCompacto[2] = {{2760, 180, 1095, 435}, {2760, 660, 1095, 435}};
inline constexpr Rect kLbInchesCompacto{3960, 420, 780, 375};
// The two buttons beside Frame5 in the compact panel, one above the other.
inline constexpr double kAltoBotonCompacto = 495;
// The toolbar Botones2 from the left: leave, binaural sounds, sounds, help.
inline constexpr double kLeftBotonBotones2[4] = {120, 1080, 2040, 3000};
inline constexpr double kAnchoBotonBarra = 735;

// A window too narrow for both panels at their design widths (1024 pixels) narrows this
// screen's FrmID, down to its toolbar with a small margin, and then the margins inside
// FrmPrefe, so that the frames keep their sizes and every control stays inside the window.
inline constexpr double kMargenEstrecho = 40;
inline constexpr double kAnchoFrmIDMinimo = DisenoMenu::kAnchoBotones2 + 2 * kMargenEstrecho;
inline constexpr double kAnchoPrefeMinimo = kFrmAnaglifo.Width + 2 * kMargenEstrecho;
// FrmID's width on this screen for a window that wide, FrmID at that left.
double AnchoFrmID(double anchoForm, double leftFrmID);
// A window narrower still, or too low for the panel's frames one below the other with the
// slider's place and the palette (800 x 600 pixels), gets the compact panel: the frames
// closer and smaller (DisenoColores), Frame5 narrower with the save and defaults buttons
// beside it, one above the other, and every gap smaller, so that all of it stays inside.
inline constexpr double kSeparacionCompacta = 90;
inline constexpr double kMargenCompacto = 60;
// The bottom of the design panel in its tallest mode (normal, with the palette), on the window.
double BajoPrefeDiseno();

struct Disposicion {
  bool Compacto = false;
  Rect Gestion;
  Rect FrmID;                           // reaches to 240 above the window's bottom
  double AnchoListaID = kAnchoListaID;  // the patient list under the preview, as FrmID allows
  double LeftBotones2 = 0, TopBotones = 0;
  Rect FrmPrefe;
  // Inside FrmPrefe: the colour mode, the screen size and the anaglyph colours.
  Rect Frame4, Frame5, FrmAnaglifo;
  // On the window: the value slider below the anaglyph frames, the sounds panel over
  // FrmID below its toolbar, the preview over the patient list.
  Rect FrmDesliza, FrmSonidos, Campo;
  // Inside FrmPrefe: the language beside the colour mode, the two buttons above them.
  Rect Frame8, CmdGuardaPrefe, CmdDefecto;
  // Inside Frame8, as wide as it allows.
  Rect LblIdioma = kLblIdioma, ListIdioma = kListIdioma;
  Rect CmdGrabaComandos;  // inside Gestion
  // Inside Frame5.
  Rect Label1[2] = {kLabel1[0], kLabel1[1]}, PrefeTamano[2] = {kPrefeTamano[0], kPrefeTamano[1]};
  Rect LbInches = kLbInches;
  // The palettes' place inside FrmPrefe, below the slider's place.
  Rect Paleta;
};

Disposicion MuestraPreferencias(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm);

// The hidden picture Foto at the top right of the window, as high as its picture and 80
// narrower.
Rect LugarFoto(double anchoForm, double topFrmPrefe, double anchoIFoto, double altoIFoto);

}  // namespace DisenoPreferencias
