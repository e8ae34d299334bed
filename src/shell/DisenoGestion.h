#pragma once

#include "shell/DisenoMenu.h"

// The numbers of MuestraGestion, in twips: the patient-management screen's title bar, its
// left panel FrmID with the toolbars, the right panel FrmGestion and the report board,
// from the places the last menu layout gave them and the window's size now.
namespace DisenoGestion {

using DisenoMenu::Rect;

// Design sizes that the rules read and never change.
inline constexpr double kAltoGestion = 615;  // the title bar Gestion, as wide as FrmID
inline constexpr double kTopTdoctor1 = 1520;
inline constexpr double kMargen = 240;  // panels end this far from the window's edges
// The right panel stands where the window's design puts it, right of FrmID's design place.
inline constexpr double kLeftFrmGestion = 240 + DisenoMenu::kAnchoFrmID + 120;
inline constexpr double kTopFrmGestion = 240;
// The report board Pizarra: this wide, this far from the window's right edge.
inline constexpr double kAnchoPizarra = 8200;
inline constexpr double kDerechaPizarra = 8440;

struct Disposicion {
  Rect Gestion;
  Rect FrmID;  // reaches to 240 above the window's bottom
  double LeftBotones1 = 0, LeftBotones3 = 0, TopBotones = 0;
  Rect FrmGestion;
  double TopTdoctor1 = kTopTdoctor1;
};

Disposicion MuestraGestion(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm);

// The report board at the top it takes from the header over the test list.
Rect Pizarra(double anchoForm, double altoForm, double top);

}  // namespace DisenoGestion
