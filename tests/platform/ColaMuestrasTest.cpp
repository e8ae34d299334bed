// The short sounds on their open stream, without a device: whatever the moment and the size
// of the device's requests, sounds asked for at regular times start at regular places of
// the stream, and each plays whole unless the next one starts before it ends. And the WAV
// files they come from, read and converted to the stream's form.
#include <gtest/gtest.h>

#include <QtEndian>
#include <memory>
#include <random>
#include <vector>

#include "platform/sonido/ColaMuestras.h"
#include "platform/sonido/OndaPcm.h"

namespace {

constexpr int kMuestreo = 48000;
constexpr qint64 kMs = 1000000;  // ns

std::shared_ptr<const OndaPcm> onda(int frames, qint16 valor) {
  auto o = std::make_shared<OndaPcm>();
  o->muestreo = kMuestreo;
  o->canales = 1;
  o->muestras.fill(valor, frames);
  return o;
}

// The stream written as a device asks for it: every `pasoMs` (give or take `ruidoMs`), as
// much as it has room for once that room is at least `rafagaMs`, and the sounds asked for at
// the times given.
std::vector<qint16> corre(ColaMuestras& c,
                          const std::vector<std::pair<qint64, std::shared_ptr<const OndaPcm>>>& pedidas,
                          qint64 totalMs, int pasoMs, int ruidoMs, unsigned semilla, int rafagaMs = 0) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> ruido(-ruidoMs, ruidoMs);
  std::vector<qint16> s;
  size_t k = 0;
  qint64 ahora = 0, escrito = 0;
  while (ahora < totalMs * kMs) {
    ahora += (pasoMs + ruido(azar)) * kMs;
    while (k < pedidas.size() && pedidas[k].first <= ahora) {
      c.pide(pedidas[k].second, pedidas[k].first);
      ++k;
    }
    // The device holds 80 ms and plays in real time: it has room for what has played.
    const qint64 debido = ahora * kMuestreo / 1000000000 + kMuestreo * 80 / 1000;
    if (debido - escrito < kMuestreo * rafagaMs / 1000) continue;
    std::vector<qint16> b(static_cast<size_t>(debido - escrito));
    c.llena(b.data(), static_cast<qint64>(b.size()), ahora);
    s.insert(s.end(), b.begin(), b.end());
    escrito = debido;
  }
  return s;
}

// Where each run of a value starts, and how long it lasts.
std::vector<std::pair<size_t, size_t>> tramos(const std::vector<qint16>& s) {
  std::vector<std::pair<size_t, size_t>> r;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == 0) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < s.size() && s[j] == s[i]) ++j;
    r.push_back({i, j - i});
    i = j;
  }
  return r;
}

QByteArray wav(quint16 formato, quint16 canales, quint32 muestreo, quint16 bits, const QByteArray& datos) {
  QByteArray w = "RIFF";
  auto u32 = [&](quint32 x) {
    char b[4];
    qToLittleEndian(x, b);
    w.append(b, 4);
  };
  auto u16 = [&](quint16 x) {
    char b[2];
    qToLittleEndian(x, b);
    w.append(b, 2);
  };
  u32(static_cast<quint32>(4 + 8 + 16 + 8 + datos.size()));
  w += "WAVEfmt ";
  u32(16);
  u16(formato);
  u16(canales);
  u32(muestreo);
  u32(muestreo * canales * bits / 8);
  u16(static_cast<quint16>(canales * bits / 8));
  u16(bits);
  w += "data";
  u32(static_cast<quint32>(datos.size()));
  return w + datos;
}

}  // namespace

TEST(ColaMuestras, SonidosARitmoFijoEmpiezanARitmoFijoPidaComoPidaElDispositivo) {
  struct Caso {
    int intervaloMs, pasoMs, ruidoMs, rafagaMs;
  };
  for (const Caso& c : {Caso{1000, 20, 0, 0}, Caso{500, 20, 3, 0}, Caso{250, 5, 2, 0}, Caso{500, 37, 10, 0},
                        Caso{500, 5, 2, 55}, Caso{250, 5, 0, 40}}) {
    ColaMuestras cola(kMuestreo);
    std::vector<std::pair<qint64, std::shared_ptr<const OndaPcm>>> pedidas;
    // Requests a little late, as a timer fires, alternating two sounds of 60 ms.
    for (int k = 1; k <= 10; ++k)
      pedidas.push_back(
          {k * c.intervaloMs * kMs + (k % 3) * kMs / 2, onda(kMuestreo * 60 / 1000, qint16(k % 2 + 1))});
    const auto t = tramos(corre(cola, pedidas, 11 * c.intervaloMs, c.pasoMs, c.ruidoMs, 7, c.rafagaMs));
    ASSERT_EQ(t.size(), 10u) << c.intervaloMs << "/" << c.pasoMs;
    for (size_t k = 0; k < t.size(); ++k) {
      EXPECT_EQ(t[k].second, size_t(kMuestreo * 60 / 1000)) << "whole, sound " << k;
      if (k == 0) continue;
      const double d = (double(t[k].first) - double(t[k - 1].first)) * 1000 / kMuestreo;
      EXPECT_NEAR(d, c.intervaloMs, 1.5) << "sound " << k << ", device every " << c.pasoMs << " ms";
    }
  }
}

TEST(ColaMuestras, ElSiguienteCortaAlQueSuenaSoloSiEmpiezaAntesDeQueAcabe) {
  ColaMuestras cola(kMuestreo);
  // 100 ms sounds asked for 40 ms apart, then one 200 ms after.
  const auto t =
      tramos(corre(cola, {{10 * kMs, onda(4800, 1)}, {50 * kMs, onda(4800, 2)}, {250 * kMs, onda(4800, 3)}},
                   500, 10, 0, 1));
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NEAR(double(t[0].second), 1920, 2) << "cut where the second starts, 40 ms on";
  EXPECT_EQ(t[1].second, 4800u);
  EXPECT_EQ(t[2].second, 4800u);
  EXPECT_FALSE(cola.ocupada());
}

TEST(OndaPcm, LeeLosWavQueSuenanYRechazaElResto) {
  QByteArray d16;
  for (qint16 m : {qint16(1000), qint16(-2000), qint16(3000), qint16(-4000)}) {
    char b[2];
    qToLittleEndian(m, b);
    d16.append(b, 2);
  }
  const auto o = OndaPcm::LeeWav(wav(1, 2, 22050, 16, d16));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->muestreo, 22050);
  EXPECT_EQ(o->canales, 2);
  EXPECT_EQ(o->frames(), 2);
  EXPECT_EQ(o->muestras, QVector<qint16>({1000, -2000, 3000, -4000}));
  const auto o8 = OndaPcm::LeeWav(wav(1, 1, 8000, 8, QByteArray("\x80\xff\x00", 3)));
  ASSERT_TRUE(o8);
  EXPECT_EQ(o8->muestras, QVector<qint16>({0, 127 << 8, -128 << 8}));
  float f[2] = {0.5f, -2.0f};
  QByteArray df(reinterpret_cast<const char*>(f), sizeof f);
  const auto of = OndaPcm::LeeWav(wav(3, 1, 8000, 32, df));
  ASSERT_TRUE(of);
  EXPECT_EQ(of->muestras, QVector<qint16>({16384, -32767}));
  // Not a WAV, a compressed format, a file cut inside its header.
  EXPECT_FALSE(OndaPcm::LeeWav("ID3 no es un wav"));
  EXPECT_FALSE(OndaPcm::LeeWav(wav(2, 1, 8000, 4, d16)));
  EXPECT_FALSE(OndaPcm::LeeWav(wav(1, 1, 8000, 16, d16).left(30)));
  // A data chunk cut short keeps its whole frames.
  const auto corto = OndaPcm::LeeWav(wav(1, 2, 8000, 16, d16).chopped(3));
  ASSERT_TRUE(corto);
  EXPECT_EQ(corto->frames(), 1);
}

TEST(OndaPcm, ConvertidaAlRitmoYLosCanalesDelFlujo) {
  OndaPcm o;
  o.muestreo = 24000;
  o.canales = 2;
  o.muestras = {100, 300, 200, 400};
  const OndaPcm m = o.convertida(48000, 1);
  EXPECT_EQ(m.muestreo, 48000);
  EXPECT_EQ(m.canales, 1);
  EXPECT_EQ(m.muestras, QVector<qint16>({200, 250, 300, 300}));
  EXPECT_EQ(o.convertida(24000, 2).muestras, o.muestras);
}
