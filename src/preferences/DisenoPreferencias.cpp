#include "preferences/DisenoPreferencias.h"

#include <algorithm>

#include "preferences/DisenoColores.h"

namespace DisenoPreferencias {

namespace DC = DisenoColores;

double AnchoFrmID(double anchoForm, double leftFrmID) {
  // FrmPrefe begins 120 after FrmID and ends kMargen before the window's edge.
  const double libre = anchoForm - kMargen - kAnchoPrefeMinimo - kSeparacion - leftFrmID;
  return std::clamp(libre, kAnchoFrmIDMinimo, DisenoMenu::kAnchoFrmID);
}

double BajoPrefeDiseno() {
  // Frame4, Frame5 and the anaglyph frames one below the other; the slider's place below
  // them, on the window, and the palette below it, inside FrmPrefe, 240 above the panel's end.
  const double topPrefe = 120;
  const double bajoAnaglifo =
      kTopFrame4 + kFrame4.Height + kSeparacion + kFrame5.Height + kSeparacion + kFrmAnaglifo.Height;
  const double topPaleta = topPrefe + bajoAnaglifo + kFrmDesliza.Height;
  return topPrefe + topPaleta + DC::kAltoPaleta + kMargen;
}

namespace {

// The compact panel's frames, inside FrmPrefe `ancho` wide: Frame4 with Frame8 beside it,
// Frame5 with the two buttons beside it, the anaglyph frames below.
void ColocaCompacto(Disposicion& d) {
  const double m = kMargenCompacto, s = kSeparacionCompacta;
  const double ancho = d.FrmPrefe.Width;
  d.Frame4 = {m, s, kFrame4.Width, kFrame4.Height};
  d.Frame8 = {d.Frame4.Left + d.Frame4.Width + s, s, ancho - (d.Frame4.Left + d.Frame4.Width + s) - m,
              kFrame8.Height};
  d.Frame5 = {m, d.Frame4.Top + d.Frame4.Height + s, kFrame5Compacto.Width, kFrame5Compacto.Height};
  const double leftBotones = d.Frame5.Left + d.Frame5.Width + s;
  const double anchoBotones = ancho - leftBotones - m;
  d.CmdGuardaPrefe = {leftBotones, d.Frame5.Top + s, anchoBotones, kAltoBotonCompacto};
  d.CmdDefecto = {leftBotones, d.CmdGuardaPrefe.Top + kAltoBotonCompacto + s, anchoBotones,
                  kAltoBotonCompacto};
  d.FrmAnaglifo = {m, d.Frame5.Top + d.Frame5.Height + s, DC::kAnchoModoCompacto, DC::kAltoModoCompacto};
  for (int i = 0; i < 2; ++i) {
    d.Label1[i] = kLabel1Compacto[i];
    d.PrefeTamano[i] = kPrefeTamanoCompacto[i];
  }
  d.LbInches = kLbInchesCompacto;
}

}  // namespace

Disposicion MuestraPreferencias(const DisenoMenu::Disposicion& menu, double anchoForm, double altoForm) {
  Disposicion d;
  const double anchoFrmID = AnchoFrmID(anchoForm, menu.FrmID.Left);
  const double menos = DisenoMenu::kAnchoFrmID - anchoFrmID;  // 0 on a window wide enough
  d.Gestion = {menu.Gestion.Left, menu.Gestion.Top, anchoFrmID, kAltoGestion};
  d.FrmID = {menu.FrmID.Left, menu.FrmID.Top, anchoFrmID, altoForm - menu.FrmID.Top - kMargen};
  d.AnchoListaID = kAnchoListaID - menos;
  d.LeftBotones2 = menos > 0
                       ? static_cast<double>(DisenoMenu::Divide(anchoFrmID - DisenoMenu::kAnchoBotones2, 2))
                       : menu.LeftBotones2;
  d.TopBotones = menu.TopBotones;
  const double leftFrmPrefe = menu.LeftFrmPrefe - menos;
  d.FrmPrefe = {leftFrmPrefe, menu.TopFrmPrefe, anchoForm - leftFrmPrefe - kMargen,
                altoForm - menu.TopFrmPrefe - kMargen};
  d.Compacto = d.FrmPrefe.Width < kAnchoPrefeMinimo || altoForm < BajoPrefeDiseno();

  // The frames keep their design margin where the panel has room for it.
  const double left = std::clamp((d.FrmPrefe.Width - kFrmAnaglifo.Width) / 2, kMargenEstrecho, kLeftMarcos);
  if (d.Compacto) {
    ColocaCompacto(d);
  } else {
    d.Frame4 = {left, kTopFrame4, kFrame4.Width, kFrame4.Height};
    d.Frame5 = {left, d.Frame4.Top + d.Frame4.Height + kSeparacion, kFrame5.Width, kFrame5.Height};
    d.FrmAnaglifo = {left, d.Frame5.Top + d.Frame5.Height + kSeparacion, kFrmAnaglifo.Width,
                     kFrmAnaglifo.Height};
    // The language frame beside the colour mode, as wide as the panel leaves it.
    const double leftFrame8 = d.Frame4.Left + d.Frame4.Width + std::min(kMargen, left * 3);
    d.Frame8 = {leftFrame8, kTopFrame4, std::min(kFrame8.Width, d.FrmPrefe.Width - leftFrame8 - left),
                kFrame8.Height};
    d.CmdGuardaPrefe = {left, kCmdGuardaPrefe.Top, kCmdGuardaPrefe.Width, kCmdGuardaPrefe.Height};
    d.CmdDefecto = {left + kCmdDefecto.Left - kCmdGuardaPrefe.Left, kCmdDefecto.Top, kCmdDefecto.Width,
                    kCmdDefecto.Height};
  }
  // The language's label and list no wider than their frame.
  for (Rect* r : {&d.LblIdioma, &d.ListIdioma}) r->Width = std::min(r->Width, d.Frame8.Width - 2 * r->Left);

  d.FrmDesliza = {menu.LeftFrmDesliza - menos, d.FrmPrefe.Top + d.FrmAnaglifo.Top + d.FrmAnaglifo.Height,
                  kFrmDesliza.Width, kFrmDesliza.Height};
  d.Paleta = {d.FrmAnaglifo.Left, d.FrmDesliza.Top + d.FrmDesliza.Height, d.FrmAnaglifo.Width,
              DC::AltoPaleta(d.Compacto)};
  d.FrmSonidos = {menu.LeftFrmSonidos, menu.TopFrmSonidos, kFrmSonidos.Width, kFrmSonidos.Height};
  const double topCampo = d.FrmID.Top + kTopCampo;
  d.Campo = {d.FrmID.Left + kLeftCampo, topCampo, d.AnchoListaID + kMasAnchoCampo,
             altoForm - topCampo - kBajoCampo};
  d.CmdGrabaComandos = kCmdGrabaComandos;
  d.CmdGrabaComandos.Left =
      std::min(kCmdGrabaComandos.Left, d.Gestion.Width - kCmdGrabaComandos.Width - kSeparacion);
  return d;
}

Rect LugarFoto(double anchoForm, double topFrmPrefe, double anchoIFoto, double altoIFoto) {
  const double ancho = anchoIFoto - 80;
  return {anchoForm - ancho - kSeparacion, topFrmPrefe + kSeparacion, ancho, altoIFoto};
}

}  // namespace DisenoPreferencias
