#include "platform/sonido/Pitido.h"

#include <QtEndian>
#include <cmath>
#include <numbers>

namespace Pitido {

bool Valido(int hercios, int ms) { return ms > 0 && hercios >= kHerciosMinimo && hercios <= kHerciosMaximo; }

QByteArray Genera(int hercios, int ms, int muestreo) {
  if (!Valido(hercios, ms) || muestreo <= 0) return {};
  const qint64 n = static_cast<qint64>(ms) * muestreo / 1000;
  QByteArray datos(n * 2, '\0');
  if (2 * hercios >= muestreo) return datos;
  // Half of full scale, with 2 ms ramps at both ends so the tone starts and stops without a click.
  const double amplitud = 0.5 * 32767;
  const qint64 rampa = std::min<qint64>(muestreo / 500, n / 2);
  char* p = datos.data();
  for (qint64 i = 0; i < n; ++i) {
    double g = 1;
    if (rampa > 0 && i < rampa) g = double(i) / rampa;
    if (rampa > 0 && n - 1 - i < rampa) g = double(n - 1 - i) / rampa;
    const double v = amplitud * g * std::sin(2 * std::numbers::pi * hercios * double(i) / muestreo);
    qToLittleEndian<qint16>(static_cast<qint16>(std::lround(v)), p + 2 * i);
  }
  return datos;
}

}  // namespace Pitido
