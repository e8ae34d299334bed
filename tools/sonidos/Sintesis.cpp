/*
 * Generates the suite's sounds sample by sample as doubles, turning each into 16 bits with
 * AMuestra. Clicks and plops are mono at 44100 Hz. Binaural tones are stereo, left then right for
 * each frame, at the caller's rate.
 */
#include "Sintesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kMuestreoEfectos = 44100;

int16_t AMuestra(double v) {
  // Clamping keeps sums of tones within int16; scaling by 32767 maps -1 to -32767, not -32768.
  const double limitado = std::clamp(v, -1.0, 1.0);
  return static_cast<int16_t>(std::lround(limitado * 32767.0));
}

// Rises in a few milliseconds so that the start of a sound does not crack.
double Ataque(double t, double duracionAtaque) { return t >= duracionAtaque ? 1.0 : t / duracionAtaque; }

}  // namespace

SonidoPcm SintetizaClic(double frecuenciaHz, double duracionS) {
  SonidoPcm s;
  s.frecuenciaMuestreo = kMuestreoEfectos;
  // The count truncates: 0.06 s gives 0.06 × 44100 = 2646 samples.
  const int n = static_cast<int>(duracionS * kMuestreoEfectos);
  s.muestras.reserve(n);
  const double dosPi = 2.0 * std::numbers::pi;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestreoEfectos;
    // The decay falls fast: at 0.06 s it is about e^-5.4, near 0.0045 of the start.
    const double caida = std::exp(-t * 90.0);
    const double tono = std::sin(dosPi * frecuenciaHz * t) + 0.35 * std::sin(dosPi * frecuenciaHz * 2.76 * t);
    // The last milliseconds fade to exact silence.
    const double cola = std::min(1.0, (duracionS - t) / 0.004);
    s.muestras.push_back(AMuestra(0.62 * tono * caida * Ataque(t, 0.0008) * cola));
  }
  return s;
}

SonidoPcm SintetizaPlop(double desdeHz, double hastaHz, double duracionS) {
  SonidoPcm s;
  s.frecuenciaMuestreo = kMuestreoEfectos;
  const int n = static_cast<int>(duracionS * kMuestreoEfectos);
  s.muestras.reserve(n);
  double fase = 0.0;
  const double dosPi = 2.0 * std::numbers::pi;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kMuestreoEfectos;
    const double avance = t / duracionS;
    // An exponential glide: halfway through, 520 Hz to 170 Hz gives their geometric mean, about
    // 297 Hz.
    const double frecuencia = desdeHz * std::pow(hastaHz / desdeHz, avance);
    // The phase is accumulated because the frequency changes; sin(2π·f·t) with a varying f would
    // bend the pitch.
    fase += dosPi * frecuencia / kMuestreoEfectos;
    // The squared-like fall reaches zero at the end, so the plop needs no separate tail.
    const double envolvente = Ataque(t, 0.004) * std::pow(1.0 - avance, 2.2);
    s.muestras.push_back(AMuestra(0.7 * std::sin(fase) * envolvente));
  }
  return s;
}

SonidoPcm SintetizaBinaural(int portadoraHz, int diferenciaHz, int segundos, int frecuenciaMuestreo) {
  SonidoPcm s;
  s.canales = 2;
  s.frecuenciaMuestreo = frecuenciaMuestreo;
  const long n = static_cast<long>(segundos) * frecuenciaMuestreo;
  s.muestras.reserve(static_cast<size_t>(n) * 2);
  const double dosPi = 2.0 * std::numbers::pi;
  for (long i = 0; i < n; ++i) {
    // Phases from whole cycles counted in integers, so that rounding does not drift.
    const double izquierda =
        dosPi * static_cast<double>((i * portadoraHz) % frecuenciaMuestreo) / frecuenciaMuestreo;
    const double derecha = dosPi *
                           static_cast<double>((i * (portadoraHz + diferenciaHz)) % frecuenciaMuestreo) /
                           frecuenciaMuestreo;
    s.muestras.push_back(AMuestra(0.45 * std::sin(izquierda)));
    s.muestras.push_back(AMuestra(0.45 * std::sin(derecha)));
  }
  return s;
}
