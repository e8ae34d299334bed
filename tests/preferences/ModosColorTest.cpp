/*
 * Tests ModosColor, the state behind the colour-mode panel. It checks which frames each mode shows
 * and the panel height per mode. It also checks the pick-then-copy flow, where a palette click
 * waits in ColorPendiente until one target click writes it into three Prefe boxes. Each test gets
 * a fresh ModosColor and factory preferences, Color0 and Syntonic colours included, under a point
 * separator that TearDown returns to the system's.
 */
#include <gtest/gtest.h>

#include "platform/Numeros.h"
#include "preferences/ModosColor.h"

namespace {

class ModosColorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    p.PonPreferenciasDefecto();
    p.PonPaletaDefecto();
    p.PonColor0Defecto();
    p.PonSyntonicDefecto();
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  Preferencias p;
  ModosColor m;
};

}  // namespace

TEST_F(ModosColorTest, CadaModoMuestraSusMarcos) {
  using V = ModosColor::Vista;
  EXPECT_EQ(m.vista(), (V{.FrmNormal = true, .FrmColorNormal = true}));  // every start: Normal
  EXPECT_FALSE(m.Aditivo());

  p.ModoAnaglifo = false;
  EXPECT_EQ(m.OptColor_Click(ModosColor::kAnaglifo, p), (V{.FrmAnaglifo = true, .OptAnaHabilitado = true}));
  EXPECT_TRUE(p.ModoAnaglifo);
  EXPECT_EQ(m.OptAna_Click(ModosColor::kAditivo), (V{.FrmAnaSuma = true, .OptAnaHabilitado = true}));
  EXPECT_TRUE(m.Aditivo());

  // Syntonic after the anaglyph mode: its own frames, the preview stays anaglyph.
  EXPECT_EQ(m.OptColor_Click(ModosColor::kSyntonic, p), (V{.FrmSyntonic = true, .ColorSyntonic = true}));
  // Syntonic leaves ModoAnaglifo as the anaglyph mode set it; only choosing Normal clears it, and
  // Syntonic after Normal keeps it false.
  EXPECT_TRUE(p.ModoAnaglifo);
  // The anaglyph kind chosen before shows again.
  EXPECT_EQ(m.OptColor_Click(ModosColor::kAnaglifo, p), (V{.FrmAnaSuma = true, .OptAnaHabilitado = true}));
  EXPECT_EQ(m.OptAna_Click(ModosColor::kSustractivo), (V{.FrmAnaglifo = true, .OptAnaHabilitado = true}));

  EXPECT_EQ(m.OptColor_Click(ModosColor::kNormal, p), (V{.FrmNormal = true, .FrmColorNormal = true}));
  EXPECT_FALSE(p.ModoAnaglifo);
  m.OptColor_Click(ModosColor::kSyntonic, p);
  EXPECT_FALSE(p.ModoAnaglifo);
}

TEST_F(ModosColorTest, AlturaDelPanelSegunElModo) {
  ModosColor::Medidas md;
  md.TopFrmAnaglifo = 3000;
  md.AltoFrmAnaglifo = 2000;
  md.TopFrmColorNormal = 6500;
  md.AltoFrmColorNormal = 2600;
  md.TopColorSyntonic = 6500;
  md.AltoColorSyntonic = 2900;
  md.AltoFrmDesliza = 1500;
  // Each height is the bottom of the mode's lowest frame plus 240; in Anaglyph the slider frame is
  // added too, so Normal gives 6500 + 2600 + 240 = 9340.
  EXPECT_EQ(m.AltoFrmPrefe(md), 6500 + 2600 + 240);
  m.OptColor_Click(ModosColor::kAnaglifo, p);
  EXPECT_EQ(m.AltoFrmPrefe(md), 3000 + 2000 + 1500 + 240);
  m.OptColor_Click(ModosColor::kSyntonic, p);
  EXPECT_EQ(m.AltoFrmPrefe(md), 6500 + 2900 + 240);
}

TEST_F(ModosColorTest, SinColorElegidoLosDestinosNoCambianNada) {
  const auto antes = p.Prefe;
  for (int t = 0; t < 3; ++t) {
    EXPECT_FALSE(m.CopiaColorNormal(t, p));
    EXPECT_FALSE(m.CopiaColorSyntonic(t, p));
  }
  EXPECT_EQ(p.Prefe, antes);
}

TEST_F(ModosColorTest, ColorElegidoPasaAUnDestinoUnaVez) {
  // Target t writes boxes 22 + 3t to 24 + 3t, so target 1 fills 25 to 27 and target 2 fills 28 to
  // 30.
  m.ColNor_Click(17);  // 255, 0, 0
  EXPECT_TRUE(m.ColorPendiente);
  const auto antes = p.Prefe;
  EXPECT_TRUE(m.CopiaColorNormal(1, p));
  EXPECT_EQ(p.Prefe[25], "255");
  EXPECT_EQ(p.Prefe[26], "0");
  EXPECT_EQ(p.Prefe[27], "0");
  for (int b = 0; b < 40; ++b)
    if (b < 25 || b > 27) {
      EXPECT_EQ(p.Prefe[b], antes[b]) << b;
    }
  // A second target click without a new pick changes nothing; the view keeps the colour.
  EXPECT_FALSE(m.CopiaColorNormal(0, p));
  EXPECT_EQ(p.Prefe[22], "0");
  // The spent pick stays in ColorElegido, so the preview still shows red though no box changes.
  EXPECT_EQ(m.ColorElegido, 17);
  EXPECT_EQ(m.ColorVistaNormal(p), (ColorRGB{255, 0, 0}));
}

TEST_F(ModosColorTest, LosColoresDeColor0SeCopianComoLosDemas) {
  for (int j = 45; j <= 47; ++j) {
    m.ColNor_Click(j);
    ASSERT_TRUE(m.CopiaColorNormal(2, p));
    ColorRGB c;
    ASSERT_TRUE(p.ColorDeCajas(28, c));
    EXPECT_EQ(c, p.ColoresNormal[j]);
  }
  EXPECT_EQ(p.Prefe[28], "70");  // the green filter colour of the installed Color0
}

// A palette read from ColorNormal may hold any 16-bit number: the boxes get 0 to 255.
TEST_F(ModosColorTest, ColorFueraDeRangoDeLaPaletaLlegaAcotado) {
  // Components are clamped on copy: 300 becomes 255, -4 becomes 0, 128 stays.
  p.ColoresNormal[3] = {300, -4, 128};
  m.ColNor_Click(3);
  m.CopiaColorNormal(0, p);
  EXPECT_EQ(p.Prefe[22], "255");
  EXPECT_EQ(p.Prefe[23], "0");
  EXPECT_EQ(p.Prefe[24], "128");
}

TEST_F(ModosColorTest, ElegirOtroModoSueltaElColorPendiente) {
  m.ColNor_Click(5);
  // A mode click, even on the mode already shown, drops the pending pick, so the next target click
  // writes nothing.
  m.OptColor_Click(ModosColor::kNormal, p);
  EXPECT_FALSE(m.CopiaColorNormal(0, p));
  EXPECT_EQ(p.Prefe[22], "0");
}

TEST_F(ModosColorTest, ColorSyntonicPasaALasCajasDeSyntonic) {
  m.ColSyn_Click(8);  // "N", 204, 0, 204
  const auto antes = p.Prefe;
  // Syntonic target t writes boxes 31 + 3t to 33 + 3t, here 37 to 39, and no lower box changes.
  EXPECT_TRUE(m.CopiaColorSyntonic(2, p));
  EXPECT_EQ(p.Prefe[37], "204");
  EXPECT_EQ(p.Prefe[38], "0");
  EXPECT_EQ(p.Prefe[39], "204");
  for (int b = 0; b < 37; ++b) EXPECT_EQ(p.Prefe[b], antes[b]) << b;
  EXPECT_FALSE(m.CopiaColorSyntonic(0, p));
  // Picks of the two tables wait apart.
  EXPECT_FALSE(m.CopiaColorNormal(0, p));
  EXPECT_EQ(m.ColorVistaSyntonic(p), (ColorRGB{204, 0, 204}));
}

TEST_F(ModosColorTest, CadaSegundoDobleClicColocaLaPaletaBajoElDeslizador) {
  for (int vez = 0; vez < 4; ++vez) {
    // Only the first of each pair of double-clicks returns a layout: the palette top goes right
    // under the slider frame at 8640 + 1500 = 10140, and the panel height adds 2600 for 12740.
    const auto d = m.Frame5_DblClick(8640, 1500, 2600);
    EXPECT_EQ(d.has_value(), vez % 2 == 0);
    if (d) {
      EXPECT_EQ(d->TopFrmColorNormal, 8640 + 1500);
      EXPECT_EQ(d->AltoFrmPrefe, 8640 + 1500 + 2600);
    }
  }
}

TEST_F(ModosColorTest, ComponenteEscritoQuedaEnteroEntre0Y255) {
  struct Caso {
    QByteArray texto, anterior, queda;
  };
  // Text is trimmed and rounded with halves to the even neighbour (12.5 → 12, 13.5 → 14), and
  // "1e3" is read as 1000, then clamped to 0–255. Unreadable text keeps the previous value, itself
  // clamped ("300" → 255), and an unreadable previous value gives 0.
  const Caso casos[] = {
      {"12", "40", "12"},    {" 7 ", "40", "7"},   {"0", "40", "0"},       {"255", "40", "255"},
      {"-5", "40", "0"},     {"256", "40", "255"}, {"99999", "40", "255"}, {"1e3", "40", "255"},
      {"12.5", "40", "12"},  {"13.5", "40", "14"}, {"abc", "40", "40"},    {"", "40", "40"},
      {"abc", "300", "255"}, {"abc", "x", "0"},    {"-0.4", "40", "0"},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(ModosColor::AcotaComponente(k.texto, k.anterior), k.queda) << k.texto.constData();
}
