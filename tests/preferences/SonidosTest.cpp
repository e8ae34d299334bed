/*
 * Tests the Sonidos helpers: reading the five sound boxes into a Preferencias and writing them
 * back as text, the metronome interval, beep length, field tone, tick order and the binaural
 * player's commands. The fixture sets the machine decimal separator to '.' and loads default
 * preferences before each test, then restores the system separator, so parsing does not depend on
 * the host locale.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Numeros.h"
#include "preferences/Sonidos.h"

namespace {

class SonidosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    p.PonPreferenciasDefecto();
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
  Preferencias p;
};

}  // namespace

TEST_F(SonidosTest, LeeLasCincoCajasRedondeandoAPar) {
  // Halves round to even: 72.5 gives 72, 1200.5 gives 1200 and 299.5 gives 300; the interval is
  // 60000 / 72 ms.
  const Sonidos::Lectura l = Sonidos::LeeSonidos(p, {"72.5", "3", "1.5", "1200.5", "299.5"});
  EXPECT_EQ(p.PulsosMetro, 72);
  EXPECT_EQ(p.VariacionPulsos, 3);
  EXPECT_FLOAT_EQ(p.DuracionPitido, 1.5f);
  EXPECT_EQ(p.SonidoAlto, 1200);
  EXPECT_EQ(p.SonidoBajo, 300);
  EXPECT_EQ(l.intervalo, 60000 / 72);
  for (bool r : l.rechazada) EXPECT_FALSE(r);
  EXPECT_EQ(Sonidos::TextosSonidos(p), (Sonidos::Cajas{"72", "3", "1.5", "1200", "300"}));
}

TEST_F(SonidosTest, IntervaloDelMetronomo) {
  EXPECT_EQ(Sonidos::IntervaloMetro(60), 1000);
  EXPECT_EQ(Sonidos::IntervaloMetro(240), 250);
  // 60000 / 7 is 8571.4, kept as 8571.
  EXPECT_EQ(Sonidos::IntervaloMetro(7), 8571);
  EXPECT_EQ(Sonidos::IntervaloMetro(0), 60000);  // from an old file: never a division by zero
  // A negative pulse count gives the same 60000 ms as zero.
  EXPECT_EQ(Sonidos::IntervaloMetro(-5), 60000);
}

// Values that would not read back in the suite's programs, or that stop the metronome, are
// not taken: the value stays and the box is marked for showing it again.
TEST_F(SonidosTest, ValoresFueraDeRangoSeQuedanComoEstaban) {
  struct Caso {
    int caja;
    QByteArray texto;
  };
  const Caso casos[] = {
      {0, "0"},  {0, "-60"},  {0, "40000"}, {0, "abc"}, {0, ""},      {1, "32768"},  {1, "-32769"},
      {2, "-1"}, {2, "1e40"}, {2, "40000"}, {2, "x"},   {3, "99999"}, {4, "1,2,3x"}, {3, "1e5"},
  };
  for (const Caso& c : casos) {
    // Each case edits a copy, so p stays the reference for the unchanged values.
    Preferencias q = p;
    Sonidos::Cajas cajas = Sonidos::TextosSonidos(q);
    cajas[c.caja] = c.texto;
    const Sonidos::Lectura l = Sonidos::LeeSonidos(q, cajas);
    // Only the edited box is flagged for showing again.
    for (int i = 0; i < Sonidos::kCajas; ++i) EXPECT_EQ(l.rechazada[i], i == c.caja) << c.texto.constData();
    EXPECT_EQ(Sonidos::TextosSonidos(q), Sonidos::TextosSonidos(p)) << c.texto.constData();
    // The interval stays 1000 ms, that of the default pulses, since no value was taken.
    EXPECT_EQ(l.intervalo, 1000);
  }
  // The edges that are taken.
  Sonidos::LeeSonidos(p, {"1", "-32768", "0", "32767", "-5"});
  // The extremes that are taken: one pulse a minute, the 16-bit limits for variation and high
  // tone, zero duration and a negative low tone.
  EXPECT_EQ(p.PulsosMetro, 1);
  EXPECT_EQ(p.VariacionPulsos, -32768);
  EXPECT_FLOAT_EQ(p.DuracionPitido, 0);
  EXPECT_EQ(p.SonidoAlto, 32767);
  EXPECT_EQ(p.SonidoBajo, -5);
}

TEST_F(SonidosTest, IntroReescribeConElSeparadorDeLaMaquina) {
  for (char maquina : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(maquina);
    Sonidos::Cajas cajas = Sonidos::TextosSonidos(p);
    // The value is typed with the other separator; IntroSoni takes it and rewrites the box with
    // the machine's one.
    cajas[2] = maquina == '.' ? "1,5" : "1.5";
    Sonidos::Lectura l;
    EXPECT_TRUE(Sonidos::IntroSoni(p, cajas, 2, l));
    EXPECT_EQ(cajas[2], maquina == '.' ? "1.5" : "1,5");
    EXPECT_FLOAT_EQ(p.DuracionPitido, 1.5f);
    // 1.5 rounds half to even, to 2 ms.
    EXPECT_EQ(Sonidos::MsPitido(p.DuracionPitido), 2);

    cajas[0] = "rápido";
    // A rejected box makes IntroSoni return false and keeps the text as typed.
    EXPECT_FALSE(Sonidos::IntroSoni(p, cajas, 0, l));
    EXPECT_EQ(cajas[0], "rápido");
  }
}

TEST_F(SonidosTest, PitidosYTonosDelCampo) {
  EXPECT_EQ(Sonidos::MsPitido(50), 50);
  // Halves go to the even neighbour, negatives to 0, and huge values stop at 32767.
  EXPECT_EQ(Sonidos::MsPitido(2.5f), 2);
  EXPECT_EQ(Sonidos::MsPitido(3.5f), 4);
  EXPECT_EQ(Sonidos::MsPitido(-1), 0);
  EXPECT_EQ(Sonidos::MsPitido(1e30f), 32767);
  // The tone is 900 below half of the second argument and 200 from half up: 49.9 of 100 gives 900,
  // 50 gives 200.
  EXPECT_EQ(Sonidos::TonoCampo(0, 100), 900);
  EXPECT_EQ(Sonidos::TonoCampo(49.9, 100), 900);
  EXPECT_EQ(Sonidos::TonoCampo(50, 100), 200);
  EXPECT_EQ(Sonidos::TonoCampo(99, 100), 200);
}

TEST_F(SonidosTest, ElMetronomoEmpiezaPorMetro2) {
  Sonidos::Metronomo m;
  m.TicMetro = 0;
  // After arranca the first tic returns 1 and the tics then alternate; arranca again restarts at 1
  // even right after a 1.
  m.arranca();
  EXPECT_EQ(m.tic(), 1);
  EXPECT_EQ(m.tic(), 0);
  EXPECT_EQ(m.tic(), 1);
  m.arranca();
  EXPECT_EQ(m.tic(), 1);
}

TEST(SuenaBinaural, AbreYRepiteOUsaElRespaldo) {
  for (bool abre : {true, false}) {
    QStringList enviados, bucles;
    auto envia = [&](const QString& c) {
      enviados << c;
      // The fake sender fails only the open command, with code 275, and only when abre is false.
      return c.startsWith("open") && !abre ? 275 : 0;
    };
    Sonidos::SuenaBinaural("/suite/Binaural/lluvia.wav", envia, [&](const QString& r) { bucles << r; });
    if (abre) {
      EXPECT_EQ(enviados,
                (QStringList{"close music1 ", "open /suite/Binaural/lluvia.wav TYPE MPEGVideo alias music1",
                             "set music1 volume to 300", "play music1 repeat"}));
      EXPECT_TRUE(bucles.isEmpty());
    } else {
      // A failed open closes the alias again and passes the file to the loop fallback instead.
      EXPECT_EQ(enviados,
                (QStringList{"close music1 ", "open /suite/Binaural/lluvia.wav TYPE MPEGVideo alias music1",
                             "close music1 "}));
      EXPECT_EQ(bucles, QStringList{"/suite/Binaural/lluvia.wav"});
    }
    // Stopping ends both ways of playing.
    enviados.clear();
    bool parado = false;
    // ParaBinaural sends close all and calls the stop callback whichever way the sound was
    // started.
    Sonidos::ParaBinaural(envia, [&] { parado = true; });
    EXPECT_EQ(enviados, QStringList{"close all"});
    EXPECT_TRUE(parado);
  }
}
