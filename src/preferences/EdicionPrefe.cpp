/*
 * Turns box text into preference values and back. Screen sizes are parsed and range-checked, and
 * colour boxes become byte components clamped to 0 to 255. Each size that enters the preferences
 * is written back into its box in machine form. PulsaTecla and ActualizaPrefe also set FactorHV to
 * 1 and SinDibujar, which the caller relies on until the swatches are painted.
 */
#include "preferences/EdicionPrefe.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeros.h"

namespace EdicionPrefe {

namespace {

// Rounded to the nearest whole number, then clamped: "-3" gives 0, "300" gives 255, and "abc" or a
// non-finite value gives 0.
int componente(const QByteArray& texto) {
  const auto v = Numeros::leeDecimal(texto);
  if (!v || !std::isfinite(*v)) return 0;
  const double r = std::nearbyint(*v);
  return r < 0 ? 0 : (r > 255 ? 255 : static_cast<int>(r));
}

// A converted size to the nearest whole number; one that would round to 0 stays 1, so the
// box still holds a size.
QByteArray textoEntero(double v) { return QByteArray::number(std::max(1LL, Numeros::redondeaEntero(v))); }

}  // namespace

bool TomaTamano(const QByteArray& texto, float& valor) {
  const auto v = Numeros::leeDecimal(texto);
  // Written as !(*v > 0) so that NaN is refused too.
  if (!v || !(*v > 0) || *v > kTamanoMaximo) return false;
  const float f = static_cast<float>(*v);
  // A tiny positive double can become 0 as a float, and that is refused as well.
  if (!(f > 0)) return false;
  valor = f;
  return true;
}

QList<Rechazo> ActualizaPrefe(Preferencias& p) {
  p.SinDibujar = true;
  p.FactorHV = 1.0f;
  QList<Rechazo> rechazos;
  float* tamanos[2] = {&p.AnchoPantalla, &p.AltoPantalla};
  for (int k = 0; k < 2; ++k) {
    if (!TomaTamano(p.Prefe[k], *tamanos[k]) && !p.Prefe[k].trimmed().isEmpty())
      rechazos.append({k, p.Prefe[k]});
    // The box is rewritten whether its text was taken or not, so a refused text is replaced by the
    // size in force.
    p.Prefe[k] = Numeros::aTextoMaquina(*tamanos[k]);
  }
  return rechazos;
}

int ColorDeCajas(const Preferencias& p, int primera) {
  return ColorRGB::Compone(componente(p.Prefe[primera]), componente(p.Prefe[primera + 1]),
                           componente(p.Prefe[primera + 2]));
}

std::array<int, kMuestras> ColoresMuestras(const Preferencias& p) {
  std::array<int, kMuestras> c{};
  for (int i = 0; i < 3; ++i) {
    // Boxes come in trios of consecutive components: i = 0 reads boxes 4 to 6, 13 to 15 and 22 to
    // 24.
    c[i] = ColorDeCajas(p, 3 * i + 4);
    c[i + 3] = ColorDeCajas(p, 3 * i + 13);
    c[i + 6] = ColorDeCajas(p, 3 * i + 22);
  }
  return c;
}

Tecla PulsaTecla(Preferencias& p, int k, int tecla) {
  if (k < 0 || k >= static_cast<int>(p.Prefe.size())) return {};
  if (tecla == kTeclaEsc) {
    p.Prefe[k].clear();
    return {};
  }
  if (tecla != kTeclaIntro) return {};
  p.FactorHV = 1.0f;
  return {true, true, ActualizaPrefe(p)};
}

void CambiaUnidad(Preferencias& p) {
  p.Pulgadas = !p.Pulgadas;
  TomaTamano(p.Prefe[0], p.AnchoPantalla);
  TomaTamano(p.Prefe[1], p.AltoPantalla);
  // Going to inches divides by 2.54: 30 cm becomes 11.81 and is written as 12.
  const double f = p.Pulgadas ? 1 / 2.54 : 2.54;
  p.Prefe[0] = textoEntero(p.AnchoPantalla * f);
  p.Prefe[1] = textoEntero(p.AltoPantalla * f);
  // Read back so that the stored sizes equal the rounded numbers the boxes show.
  TomaTamano(p.Prefe[0], p.AnchoPantalla);
  TomaTamano(p.Prefe[1], p.AltoPantalla);
}

}  // namespace EdicionPrefe
