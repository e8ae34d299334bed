/*
 * Computes the patient-management screen's rectangles from the last menu layout and the window
 * size. MuestraGestion places the panels. Pizarra places the report board and, given the buttons'
 * rectangle, shifts it clear of them. CambiaModoLista lays out the session and test lists side by
 * side or, on narrow panels, stacked.
 */
#include "patients/DisenoGestion.h"

#include <algorithm>

namespace DisenoGestion {

Disposicion MuestraGestion(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm) {
  Disposicion d;
  d.Gestion = {menu.Gestion.Left, menu.Gestion.Top, DisenoMenu::kAnchoFrmID, kAltoGestion};
  // FrmID keeps the menu's left and top. Its height stretches down to kMargen above the window's
  // bottom.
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
  // Strict overlap on both axes: rectangles that only touch at an edge do not count as covering.
  const bool cubre = r.Left < botones.Left + botones.Width && botones.Left < r.Left + r.Width &&
                     r.Top < botones.Top + botones.Height && botones.Top < r.Top + r.Height;
  if (!cubre) return r;
  // Moves the board so its right edge sits kHolguraBotones left of the buttons, but never further
  // left than kMargen.
  r.Left = std::max(kMargen, botones.Left - kHolguraBotones - r.Width);
  // If stopping at kMargen still leaves the board over the buttons, the width shrinks to the room
  // left of them, never below zero.
  if (DisenoMenu::SeSolapan(r, botones)) r.Width = std::max(0.0, botones.Left - kHolguraBotones - r.Left);
  return r;
}

double TopCabecera(double topLista) { return topLista - kSobreLista; }

Listas CambiaModoLista(bool porSesiones, double altoFrmGestion, double anchoFrmGestion) {
  Listas l;
  if (anchoFrmGestion < kAnchoListas) {
    // Narrow mode applies below kAnchoListas (6870). For example, a panel 5000 wide gives each
    // list 4520.
    const double ancho = std::max(0.0, anchoFrmGestion - 2 * kMargen);
    l.LeftSesiones = l.LeftPruebas = kMargen;
    l.AnchoSesiones = l.AnchoPruebas = ancho;
    // Under the test list: its buttons, their hints and, below them, the next header.
    const double bajoPruebas = kAltoPruebas + 240 + kAltoBoton + kBajoBoton + kAltoPista;
    const double abajo = altoFrmGestion - kMargen;
    if (porSesiones) {
      l.TopSesiones = kTopListas;
      // The session list on top gets whatever height remains after the test block, the 120 gap and
      // the test header.
      l.AltoSesiones = std::max(0.0, abajo - bajoPruebas - kSobreLista - 120 - kTopListas);
      l.TopPruebas = l.TopSesiones + l.AltoSesiones + 120 + kSobreLista;
    } else {
      l.TopPruebas = kTopListas;
      l.TopSesiones = l.TopPruebas + bajoPruebas + 120 + kSobreLista;
      l.AltoSesiones = std::max(0.0, abajo - l.TopSesiones);
    }
    // In both stacked orders the buttons sit 240 under the test list.
    l.TopBotones = l.TopPruebas + kAltoPruebas + 240;
    return l;
  }
  if (porSesiones) {
    l.LeftSesiones = 240;
    l.LeftPruebas = kAnchoSesiones + 480;
  } else {
    l.LeftPruebas = 240;
    l.LeftSesiones = kAnchoPruebas + 480;
  }
  // In wide mode both lists keep their default top kTopListas. Only the session list's height
  // follows the panel.
  l.AltoSesiones = altoFrmGestion - kTopListas - kMargen;
  l.TopBotones = kTopListas + kAltoPruebas + 240;
  return l;
}

}  // namespace DisenoGestion
