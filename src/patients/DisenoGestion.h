#pragma once

#include "window/DisenoMenu.h"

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

// Inside FrmID: the buttons of a toolbar one step apart, the ID and name boxes under the
// hints, the patient list ListaID under them.
inline constexpr double kPasoBoton = 955, kPrimerBoton = 120;
inline constexpr double kTopTDNI = 1740, kTopTNombre = 2340, kTopListaID = 2940;
inline constexpr double kLeftCaja = 1260, kAltoCaja = 465;

// The report board at the top it takes from the header over the test list, at the right of
// the window. When that place would cover the report and print buttons (`botones`, the
// rectangle that holds both, in the board's coordinates), as it does on narrow windows, the
// board moves left just far enough to leave them free, its size kept.
inline constexpr double kHolguraBotones = 120;  // free room between the board and the buttons
// A window too narrow for the board beside the buttons even at the window's left margin
// (800 pixels) narrows the board to the room left of them.
Rect Pizarra(double anchoForm, double altoForm, double top);
Rect Pizarra(double anchoForm, double altoForm, double top, const Rect& botones);

// Inside the right panel: the two view buttons CmdCambio, the headers Lbl(1) and Lbl(2)
// over the lists, ListaSesiones down to 240 above the panel's bottom, ListaPruebas 2500
// high, and the viewer, report and print buttons in a row under ListaPruebas.
inline constexpr Rect kCmdCambio[2] = {{240, 240, 1695, 435}, {2055, 240, 1695, 435}};
inline constexpr double kTopLbl = 840, kAltoLbl = 300;
inline constexpr double kTopListas = 1200;
inline constexpr double kAnchoSesiones = 1935, kAnchoPruebas = 3975, kAltoPruebas = 2500;
inline constexpr double kAltoBoton = 735, kPasoBotones = 855;

struct Listas {
  double LeftSesiones = 0, LeftPruebas = 0;
  double AltoSesiones = 0;
  double TopBotones = 0;  // the row of CmdExcel, CmdInforme and CmdPrinter, at ListaPruebas' left
  double TopSesiones = kTopListas, TopPruebas = kTopListas;
  double AnchoSesiones = kAnchoSesiones, AnchoPruebas = kAnchoPruebas;
  friend bool operator==(const Listas&, const Listas&) = default;
};

// The width the two lists need side by side, with their margins.
inline constexpr double kAnchoListas = 240 + kAnchoSesiones + 480 + kAnchoPruebas + 240;
// Between a list's header and the list, and between a row of buttons' hints and the next header.
inline constexpr double kSobreLista = kTopListas - kTopLbl, kAltoPista = 285, kBajoBoton = 60;

// The lists of either view (CambiaModoLista): the view's first list at 240, the other
// one 480 after its width; each header takes its list's left edge. A panel narrower than
// the two lists side by side (a window of 800 pixels) stacks them instead, each as wide as
// the panel allows: the view's first list on top, the buttons under the test list and the
// session list down to 240 above the panel's bottom, the other list taking what is left.
Listas CambiaModoLista(bool porSesiones, double altoFrmGestion, double anchoFrmGestion = kAnchoListas);
// A list's header, kSobreLista above it.
double TopCabecera(double topLista);

// The buttons under the test list, in the right panel: 0 CmdExcel, 1 CmdInforme, 2 CmdPrinter.
inline constexpr Rect BotonLista(const Listas& l, int k) {
  return {l.LeftPruebas + k * kPasoBotones, l.TopBotones, kAltoBoton, kAltoBoton};
}

}  // namespace DisenoGestion
