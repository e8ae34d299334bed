#pragma once

#include "window/DisenoMenu.h"

// The places inside the colour frames of the preferences panel, in twips: the frames of one
// colour (three boxes R, G, B with their labels, the swatch and the group label), the three
// of a mode side by side in their frame, the palettes' swatch grids with the marker and the
// buttons, and the mode options. The frames themselves stand where the screen's layout puts
// them: the normal and Syntonic boxes where the anaglyph ones are, the Syntonic table where
// the normal palette is. On a panel too small for the design (`compacto`, a window of 800 x
// 600 pixels) the same parts stand closer: narrower colour frames with their rows nearer,
// and smaller swatches, so that everything stays inside the window.
namespace DisenoColores {

using DisenoMenu::Rect;

// One colour's frame (Frame6, FrmColNor, FrmSyn), the i-th of three in its mode's frame.
inline constexpr double kTopMarcos = 360;
inline constexpr double kAnchoMarco = 3480, kAltoMarco = 2175;
Rect MarcoColor(int i, bool compacto = false);
// Inside it, component c (0 R, 1 G, 2 B): its label LblP and its box Prefe.
Rect EtiquetaComponente(int c, bool compacto = false);
Rect CajaComponente(int c, bool compacto = false);
inline constexpr Rect kMuestra{1620, 420, 1680, 1095};  // PFC, PFS
inline constexpr Rect kJuntos{1620, 1620, 1680, 375};   // LblJuntos under the swatch
Rect Muestra(bool compacto);
Rect Juntos(bool compacto);
// The frame of a mode's three colours (FrmAnaglifo, FrmAnaSuma, FrmNormal, FrmSyntonic).
inline constexpr double kAnchoModo = 10935, kAltoModo = 2655;
inline constexpr double kAnchoModoCompacto = 7545, kAltoModoCompacto = 2205;

// The palettes FrmColorNormal and ColorSyntonic: 16 swatches a row.
inline constexpr int kPorFila = 16;
inline constexpr double kAltoPaleta = 1935, kAltoPaletaCompacta = 1710;
double AltoPaleta(bool compacto);
Rect MuestraNormal(int j, bool compacto = false);    // ColNor(j), 48 in three rows
Rect MuestraSyntonic(int j, bool compacto = false);  // ColSyn(j), 32 in two rows, each with its name below
Rect NombreSyntonic(int j, bool compacto = false);   // LbSyn(j)
inline constexpr Rect kPista{120, 1560, 9600, 300};  // Label7, the hint under the swatches
inline constexpr Rect kVer{9840, 300, 975, 420};     // CmdVerNor, CmdVerSyn
Rect Pista(bool compacto);
Rect Ver(bool compacto);

// The mode frame Frame4: OptColor(i) and the frame Frame1 with OptAna(i).
Rect OpcionColor(int i);
inline constexpr Rect kFrame1{2400, 180, 2895, 1035};
Rect OpcionAnaglifo(int i);

}  // namespace DisenoColores
