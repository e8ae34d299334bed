/*
 * Checks Pitido::Genera, which returns a beep as 16-bit little-endian samples at Pitido::kMuestreo
 * per second. The byte count must match the duration, the pitch read from zero crossings must be
 * within 1% of the request, the peak must lie between 12000 and 20000, and both ends must fade.
 * Durations of zero or less, and frequencies outside the accepted range, give an empty result,
 * while pitches above half the sampling rate give silence.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <vector>

#include "platform/sonido/Pitido.h"

namespace {

std::vector<int> muestras(const QByteArray& d) {
  std::vector<int> v(d.size() / 2);
  for (size_t i = 0; i < v.size(); ++i) v[i] = qFromLittleEndian<qint16>(d.constData() + 2 * i);
  return v;
}

// Frequency from the rising zero crossings: whole periods between the first and the last.
double frecuencia(const std::vector<int>& v, int muestreo) {
  std::vector<size_t> subidas;
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i - 1] < 0 && v[i] >= 0) subidas.push_back(i);
  if (subidas.size() < 2) return 0;
  // Example: rising crossings at samples 10, 30 and 50, at 48000 per second, give 2 * 48000 / 40 =
  // 2400 Hz; fewer than two crossings give 0, which fails the check.
  return (subidas.size() - 1) * double(muestreo) / double(subidas.back() - subidas.front());
}

}  // namespace

TEST(Pitido, FrecuenciaYDuracionDeLasMuestras) {
  struct Caso {
    int hercios, ms;
  };
  const Caso casos[] = {{900, 50}, {500, 50}, {200, 120}, {37, 1000}, {3000, 10}, {12000, 20}};
  for (const Caso& c : casos) {
    const QByteArray d = Pitido::Genera(c.hercios, c.ms);
    EXPECT_EQ(d.size(), 2 * qsizetype(c.ms) * Pitido::kMuestreo / 1000) << c.hercios;
    const std::vector<int> v = muestras(d);
    EXPECT_NEAR(frecuencia(v, Pitido::kMuestreo), c.hercios, c.hercios * 0.01) << c.hercios;
    const int pico = *std::max_element(v.begin(), v.end());
    EXPECT_GT(pico, 12000) << c.hercios;
    EXPECT_LT(pico, 20000) << c.hercios;
    // Ramps at both ends: no click.
    EXPECT_EQ(v.front(), 0);
    EXPECT_LT(std::abs(v.back()), 1000);
  }
}

TEST(Pitido, PitidosQueNoSuenan) {
  EXPECT_TRUE(Pitido::Genera(900, 0).isEmpty());
  EXPECT_TRUE(Pitido::Genera(900, -5).isEmpty());
  EXPECT_TRUE(Pitido::Genera(36, 50).isEmpty());
  EXPECT_TRUE(Pitido::Genera(32768, 50).isEmpty());
  EXPECT_TRUE(Pitido::Genera(-900, 50).isEmpty());
  EXPECT_FALSE(Pitido::Valido(0, 50));
  // Above half the sampling rate: silence as long as the beep.
  const QByteArray d = Pitido::Genera(30000, 10);
  // 10 ms at 48000 samples per second is 480 samples of two bytes each.
  EXPECT_EQ(d.size(), 2 * 480);
  EXPECT_EQ(d.count('\0'), d.size());
}
