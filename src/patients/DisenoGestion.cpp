#include "patients/DisenoGestion.h"

#include <algorithm>

namespace DisenoGestion {

Disposicion MuestraGestion(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm) {
  Disposicion d;
  d.Gestion = {menu.Gestion.Left, menu.Gestion.Top, DisenoMenu::kAnchoFrmID, kAltoGestion};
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

Rect Pizarra(double anchoForm, double altoForm, double top, const Rect& botones) {
  Rect r = Pizarra(anchoForm, altoForm, top);
  const bool cubre = r.Left < botones.Left + botones.Width && botones.Left < r.Left + r.Width &&
                     r.Top < botones.Top + botones.Height && botones.Top < r.Top + r.Height;
  if (cubre) r.Left = std::max(kMargen, botones.Left - kHolguraBotones - r.Width);
  return r;
}

Listas CambiaModoLista(bool porSesiones, double altoFrmGestion) {
  Listas l;
  if (porSesiones) {
    l.LeftSesiones = 240;
    l.LeftPruebas = kAnchoSesiones + 480;
  } else {
    l.LeftPruebas = 240;
    l.LeftSesiones = kAnchoPruebas + 480;
  }
  l.AltoSesiones = altoFrmGestion - kTopListas - kMargen;
  l.TopBotones = kTopListas + kAltoPruebas + 240;
  return l;
}

}  // namespace DisenoGestion
