/*
 * Builds the patient-management layout by copying the title bar, FrmID and toolbar places from the
 * last menu layout. FrmID and FrmGestion are then stretched down, and FrmGestion across, to
 * kMargen from the window's edges. The report board's right edge sits kDerechaPizarra -
 * kAnchoPizarra = 240 twips from the window's right edge.
 */
#include "shell/DisenoGestion.h"

namespace DisenoGestion {

Disposicion MuestraGestion(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm) {
  Disposicion d;
  d.Gestion = {menu.Gestion.Left, menu.Gestion.Top, DisenoMenu::kAnchoFrmID, kAltoGestion};
  // The height follows the window, so a window shorter than FrmID.Top + 240 gives a negative
  // height.
  d.FrmID = {menu.FrmID.Left, menu.FrmID.Top, DisenoMenu::kAnchoFrmID, altoForm - menu.FrmID.Top - kMargen};
  d.LeftBotones1 = menu.LeftBotones1;
  d.LeftBotones3 = menu.LeftBotones3;
  d.TopBotones = menu.TopBotones;
  d.FrmGestion = {kLeftFrmGestion, kTopFrmGestion, anchoForm - kLeftFrmGestion - kMargen,
                  altoForm - kTopFrmGestion - kMargen};
  return d;
}

Rect Pizarra(double anchoForm, double altoForm, double top) {
  return {anchoForm - kDerechaPizarra, top, kAnchoPizarra, altoForm - top - kMargen};
}

}  // namespace DisenoGestion
