/*
 * Builds the preferences layout from the last menu layout and the window's size. FrmID and
 * FrmPrefe are stretched to kMargen from the window's bottom (and, for FrmPrefe, its right edge).
 * The frames inside FrmPrefe are stacked in one column, and the slider is placed from that
 * column's bottom.
 */
#include "shell/DisenoPreferencias.h"

namespace DisenoPreferencias {

Disposicion MuestraPreferencias(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm) {
  Disposicion d;
  d.Gestion = {menu.Gestion.Left, menu.Gestion.Top, DisenoMenu::kAnchoFrmID, kAltoGestion};
  d.FrmID = {menu.FrmID.Left, menu.FrmID.Top, DisenoMenu::kAnchoFrmID, altoForm - menu.FrmID.Top - kMargen};
  d.LeftBotones2 = menu.LeftBotones2;
  d.TopBotones = menu.TopBotones;
  d.FrmPrefe = {menu.LeftFrmPrefe, menu.TopFrmPrefe, anchoForm - menu.LeftFrmPrefe - kMargen,
                altoForm - menu.TopFrmPrefe - kMargen};

  d.Frame4 = {kLeftMarcos, kTopFrame4, kFrame4.Width, kFrame4.Height};
  // Each frame starts kSeparacion below the one above it: Frame4 at 960, Frame5 at 960 + 1335 +
  // 120 = 2415, and FrmAnaglifo at 2415 + 1455 + 120 = 3990, ending at 6645.
  d.Frame5 = {kLeftMarcos, d.Frame4.Top + d.Frame4.Height + kSeparacion, kFrame5.Width, kFrame5.Height};
  d.FrmAnaglifo = {kLeftMarcos, d.Frame5.Top + d.Frame5.Height + kSeparacion, kFrmAnaglifo.Width,
                   kFrmAnaglifo.Height};

  // FrmAnaglifo's top is relative to FrmPrefe, so FrmPrefe.Top is added to place the slider in
  // window coordinates: FrmPrefe.Top + 6645.
  d.FrmDesliza = {menu.LeftFrmDesliza, d.FrmPrefe.Top + d.FrmAnaglifo.Top + d.FrmAnaglifo.Height,
                  kFrmDesliza.Width, kFrmDesliza.Height};
  d.FrmSonidos = {menu.LeftFrmSonidos, menu.TopFrmSonidos, kFrmSonidos.Width, kFrmSonidos.Height};
  const double topCampo = d.FrmID.Top + kTopCampo;
  // The preview's height runs to kBajoCampo above the window's bottom.
  d.Campo = {d.FrmID.Left + kLeftCampo, topCampo, kAnchoListaID + kMasAnchoCampo,
             altoForm - topCampo - kBajoCampo};
  // Frame8 shares Frame4's top, kMargen to the right of it.
  d.Frame8 = {d.Frame4.Left + d.Frame4.Width + kMargen, kTopFrame4, kFrame8.Width, kFrame8.Height};
  d.CmdGuardaPrefe = kCmdGuardaPrefe;
  d.CmdDefecto = kCmdDefecto;
  return d;
}

// The photo is 80 twips narrower than IFoto and sits kSeparacion in from the window's right edge
// and from FrmPrefe's top.
Rect LugarFoto(double anchoForm, double topFrmPrefe, double anchoIFoto, double altoIFoto) {
  const double ancho = anchoIFoto - 80;
  return {anchoForm - ancho - kSeparacion, topFrmPrefe + kSeparacion, ancho, altoIFoto};
}

}  // namespace DisenoPreferencias
