/*
 * Holds the state of the colour-mode options and turns it into the set of frames shown. Each click
 * updates OptColor, OptAna or a pending pick, and vista() rebuilds the visibility from that state
 * alone. A palette or Syntonic pick stays pending until it is copied into one of three colour box
 * trios, and any change of mode drops it.
 */
#include "preferences/ModosColor.h"

#include <algorithm>

#include "platform/Numeros.h"

ModosColor::Vista ModosColor::vista() const {
  Vista v;
  switch (OptColor) {
    case kNormal:
      v.FrmNormal = v.FrmColorNormal = true;
      break;
    case kAnaglifo:
      v.OptAnaHabilitado = true;
      (Aditivo() ? v.FrmAnaSuma : v.FrmAnaglifo) = true;
      break;
    case kSyntonic:
      v.FrmSyntonic = v.ColorSyntonic = true;
      break;
  }
  return v;
}

ModosColor::Vista ModosColor::OptColor_Click(int indice, Preferencias& p) {
  // An out-of-range index snaps to the nearest mode.
  OptColor = std::clamp(indice, kNormal, kSyntonic);
  ColorPendiente = false;
  SynPendiente = false;
  if (OptColor == kNormal) p.ModoAnaglifo = false;
  if (OptColor == kAnaglifo) p.ModoAnaglifo = true;
  return vista();
}

ModosColor::Vista ModosColor::OptAna_Click(int indice) {
  // Any index other than kAditivo counts as subtractive.
  OptAna = indice == kAditivo ? kAditivo : kSustractivo;
  return vista();
}

double ModosColor::AltoFrmPrefe(const Medidas& m) const {
  switch (OptColor) {
    case kAnaglifo:
      // The anaglyph form holds its frame plus the slider frame below it, with a 240-twip margin.
      return m.TopFrmAnaglifo + m.AltoFrmAnaglifo + m.AltoFrmDesliza + 240;
    case kSyntonic:
      return m.TopColorSyntonic + m.AltoColorSyntonic + 240;
    default:
      return m.TopFrmColorNormal + m.AltoFrmColorNormal + 240;
  }
}

void ModosColor::ColNor_Click(int indice) {
  ColorPendiente = true;
  ColorElegido = static_cast<qint16>(std::clamp(indice, 0, Preferencias::kFilasNormal - 1));
}

void ModosColor::ColSyn_Click(int indice) {
  SynPendiente = true;
  SynElegido = static_cast<qint16>(std::clamp(indice, 0, Preferencias::kUltColorSynMax));
}

bool ModosColor::CopiaColorNormal(int t, Preferencias& p) {
  if (!ColorPendiente || t < 0 || t > 2) return false;
  // t = 0, 1 and 2 fill boxes 22, 25 and 28, the normal back, text and frame colours.
  p.PonColorEnCajas(22 + 3 * t, ColorVistaNormal(p));
  ColorPendiente = false;
  return true;
}

bool ModosColor::CopiaColorSyntonic(int t, Preferencias& p) {
  if (!SynPendiente || t < 0 || t > 2) return false;
  // Here t picks boxes 31, 34 or 37.
  p.PonColorEnCajas(31 + 3 * t, ColorVistaSyntonic(p));
  SynPendiente = false;
  return true;
}

ColorRGB ModosColor::ColorVistaNormal(const Preferencias& p) const {
  // Composed and split again: each component within 0 to 255.
  return ColorRGB::Separa(p.ColoresNormal[ColorElegido].valor());
}

ColorRGB ModosColor::ColorVistaSyntonic(const Preferencias& p) const {
  return ColorRGB::Separa(p.ColoresSyn[SynElegido].valor());
}

std::optional<ModosColor::Despliegue> ModosColor::Frame5_DblClick(double topFrmDesliza, double altoFrmDesliza,
                                                                  double altoFrmColorNormal) {
  // Each double-click toggles the table; only unfolding it gives a new layout, with the palette
  // placed right under the slider frame.
  TablaDesplegada = !TablaDesplegada;
  if (!TablaDesplegada) return std::nullopt;
  Despliegue d;
  d.TopFrmColorNormal = topFrmDesliza + altoFrmDesliza;
  d.AltoFrmPrefe = d.TopFrmColorNormal + altoFrmColorNormal;
  return d;
}

// A typed component is rounded and clamped to 0 to 255, so "300" becomes "255". Text that is not a
// number falls back to the previous value, and to 0 when that is not a number either.
QByteArray ModosColor::AcotaComponente(const QByteArray& texto, const QByteArray& anterior) {
  auto entero = [](const QByteArray& t) -> std::optional<int> {
    const auto v = Numeros::leeDecimal(t);
    if (!v) return std::nullopt;
    return static_cast<int>(Numeros::redondea(std::clamp(*v, 0.0, 255.0)));
  };
  if (const auto v = entero(texto)) return QByteArray::number(*v);
  return QByteArray::number(entero(anterior).value_or(0));
}
