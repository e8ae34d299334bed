#include <gtest/gtest.h>

#include "platform/Numeros.h"
#include "preferences/ColorRGB.h"
#include "preferences/EdicionPrefe.h"
#include "preferences/EscalaPantalla.h"

namespace {

Preferencias conDefectos() {
  Preferencias p;
  p.PonPreferenciasDefecto();
  return p;
}

class EdicionPrefeTest : public ::testing::Test {
 protected:
  void SetUp() override { Numeros::fijaSeparadorMaquina('.'); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
};

}  // namespace

TEST(ColorRGB, ComponeYSeparaConSusLimites) {
  EXPECT_EQ(ColorRGB::Compone(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  // Above 255 counts as 255 and below 0 as 0: a stray value never reaches the next component.
  EXPECT_EQ(ColorRGB::Compone(300, 0, 0), 255);
  EXPECT_EQ(ColorRGB::Compone(-5, 256, 0), 255 * 256);
  EXPECT_EQ((ColorRGB{180, 82, 82}).valor(), 180 + 82 * 256 + 82 * 65536);

  struct Caso {
    qint64 valor;
    ColorRGB c;
  };
  const Caso casos[] = {
      {0, {0, 0, 0}},
      {0xFFFFFF, {255, 255, 255}},
      {86 + 86 * 256 + 86 * 65536, {86, 86, 86}},
      {0x01000000, {0, 0, 255}},  // beyond the blue byte: blue is cut to 255
      {-1, {0, 0, 0}},            // truncation toward zero leaves red -1, kept at 0
      {-65536 * 2 - 256 * 3 - 4, {0, 0, 0}},
      {300, {44, 1, 0}},
  };
  for (const Caso& c : casos) EXPECT_EQ(ColorRGB::Separa(c.valor), c.c) << c.valor;
}

TEST_F(EdicionPrefeTest, CalculaEscalaEnCentimetrosYPulgadas) {
  Preferencias p = conDefectos();
  // 1920 x 1080 pixels at 15 twips a pixel on a screen of 102 x 57 cm.
  EscalaPantalla e = EscalaPantalla::CalculaEscala(28800, 16200, p);
  EXPECT_DOUBLE_EQ(e.TwipsMmX, 28800.0 / 1020);
  EXPECT_DOUBLE_EQ(e.TwipsMmY, 16200.0 / 570);
  EXPECT_DOUBLE_EQ(e.EscalaTexto, e.TwipsMmX * 18 / 7);
  EXPECT_EQ(e.TamBoton, 1);
  EXPECT_DOUBLE_EQ(e.AnchoForm, 28800);

  p.Pulgadas = true;
  p.AnchoPantalla = 40;
  p.AltoPantalla = 22;
  e = EscalaPantalla::CalculaEscala(28800, 16200, p);
  EXPECT_DOUBLE_EQ(e.TwipsMmX, 28800.0 / (40 * 25.4));
  EXPECT_DOUBLE_EQ(e.TwipsMmY, 16200.0 / (22 * 25.4));
}

// A size of 0 or below has no scale: that direction takes 1440 twips to the inch.
TEST_F(EdicionPrefeTest, CalculaEscalaSinTamanoNoDivideEntreCero) {
  Preferencias p = conDefectos();
  for (float malo : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    p.AnchoPantalla = malo;
    p.AltoPantalla = 57;
    const EscalaPantalla e = EscalaPantalla::CalculaEscala(28800, 16200, p);
    EXPECT_DOUBLE_EQ(e.TwipsMmX, 1440 / 25.4);
    EXPECT_DOUBLE_EQ(e.TwipsMmY, 16200.0 / 570);
    EXPECT_TRUE(std::isfinite(e.EscalaTexto));
  }
}

TEST_F(EdicionPrefeTest, TamanoDeCajaSoloSiEsUnTamano) {
  struct Caso {
    QByteArray texto;
    bool tomado;
    float valor;
  };
  const Caso casos[] = {
      {"102", true, 102},   {" 57.5 ", true, 57.5f}, {"0", false, 7},    {"-3", false, 7},
      {"abc", false, 7},    {"", false, 7},          {"1e39", false, 7}, {"100000", true, 100000},
      {"100001", false, 7}, {"0.001", true, 0.001f},
  };
  for (const Caso& c : casos) {
    float v = 7;
    EXPECT_EQ(EdicionPrefe::TomaTamano(c.texto, v), c.tomado) << c.texto.constData();
    EXPECT_FLOAT_EQ(v, c.valor) << c.texto.constData();
  }
}

TEST_F(EdicionPrefeTest, ActualizaPrefeTomaLasCajasYSuspendeElDibujo) {
  Preferencias p = conDefectos();
  p.SinDibujar = false;
  p.FactorHV = 3;
  p.Prefe[0] = "80";
  p.Prefe[1] = "nada";
  EdicionPrefe::ActualizaPrefe(p);
  EXPECT_TRUE(p.SinDibujar);
  EXPECT_FLOAT_EQ(p.FactorHV, 1);
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 80);
  EXPECT_FLOAT_EQ(p.AltoPantalla, 57);  // no number: the value as it was
}

TEST_F(EdicionPrefeTest, EscVaciaLaCajaEIntroLoRehaceTodo) {
  Preferencias p = conDefectos();
  p.Prefe[5] = "120";
  EdicionPrefe::Tecla t = EdicionPrefe::PulsaTecla(p, 5, EdicionPrefe::kTeclaEsc);
  EXPECT_EQ(p.Prefe[5], "");
  EXPECT_FALSE(t.tragada);
  EXPECT_FALSE(t.recalcula);

  t = EdicionPrefe::PulsaTecla(p, 0, 'a');
  EXPECT_FALSE(t.tragada);
  EXPECT_FALSE(t.recalcula);

  p.Prefe[0] = "90";
  p.FactorHV = 2;
  t = EdicionPrefe::PulsaTecla(p, 0, EdicionPrefe::kTeclaIntro);
  EXPECT_TRUE(t.tragada);
  EXPECT_TRUE(t.recalcula);
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 90);
  EXPECT_FLOAT_EQ(p.FactorHV, 1);
  EXPECT_TRUE(p.SinDibujar);  // until the swatches are painted

  // Enter in a colour box takes the sizes too and asks for the same redraw.
  p.Prefe[1] = "50";
  t = EdicionPrefe::PulsaTecla(p, 20, EdicionPrefe::kTeclaIntro);
  EXPECT_TRUE(t.recalcula);
  EXPECT_FLOAT_EQ(p.AltoPantalla, 50);

  // A size box without a number keeps its value.
  p.Prefe[1] = "x";
  EdicionPrefe::PulsaTecla(p, 1, EdicionPrefe::kTeclaIntro);
  EXPECT_FLOAT_EQ(p.AltoPantalla, 50);
}

TEST_F(EdicionPrefeTest, CambiaUnidadRedondeaAEntero) {
  Preferencias p = conDefectos();
  EdicionPrefe::CambiaUnidad(p);
  EXPECT_TRUE(p.Pulgadas);
  EXPECT_EQ(p.Prefe[0], "40");  // 102 / 2.54 = 40.16
  EXPECT_EQ(p.Prefe[1], "22");  // 57 / 2.54 = 22.44
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 40);
  EXPECT_FLOAT_EQ(p.AltoPantalla, 22);
  EdicionPrefe::CambiaUnidad(p);
  EXPECT_FALSE(p.Pulgadas);
  EXPECT_EQ(p.Prefe[0], "102");  // 101.6
  EXPECT_EQ(p.Prefe[1], "56");   // 55.88
  EXPECT_FLOAT_EQ(p.AltoPantalla, 56);

  // A size that would round to 0 stays 1: 1 cm is 0.39 in.
  p.Prefe[0] = "1";
  EdicionPrefe::CambiaUnidad(p);
  EXPECT_EQ(p.Prefe[0], "1");
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 1);

  // A box without a number converts the value it had.
  p.Pulgadas = true;
  p.AnchoPantalla = 10;
  p.Prefe[0] = "abc";
  EdicionPrefe::CambiaUnidad(p);
  EXPECT_EQ(p.Prefe[0], "25");  // 25.4
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 25);
}

TEST_F(EdicionPrefeTest, MuestrasDeLasCajasConCajasMalas) {
  Preferencias p = conDefectos();
  const auto c = EdicionPrefe::ColoresMuestras(p);
  EXPECT_EQ(c[0], ColorRGB::Compone(86, 86, 86));
  EXPECT_EQ(c[1], ColorRGB::Compone(180, 82, 82));
  EXPECT_EQ(c[2], ColorRGB::Compone(70, 140, 140));
  EXPECT_EQ(c[3], ColorRGB::Compone(30, 30, 30));
  EXPECT_EQ(c[5], ColorRGB::Compone(0, 80, 80));
  EXPECT_EQ(c[6], ColorRGB::Compone(0, 0, 100));
  EXPECT_EQ(c[8], ColorRGB::Compone(180, 180, 255));

  // No whole number or a negative one: 0; above 255: 255; a fraction rounds.
  p.Prefe[4] = "rojo";
  p.Prefe[5] = "-20";
  p.Prefe[6] = "999";
  p.Prefe[7] = "";
  p.Prefe[8] = "2.5";
  p.Prefe[9] = "1e300";
  const auto m = EdicionPrefe::ColoresMuestras(p);
  EXPECT_EQ(m[0], ColorRGB::Compone(0, 0, 255));
  EXPECT_EQ(m[1], ColorRGB::Compone(0, 2, 255));
}
