#include <gtest/gtest.h>

#include <QList>

#include "preferences/DisenoColores.h"
#include "preferences/DisenoDeslizador.h"
#include "preferences/DisenoPreferencias.h"

namespace {

using DisenoMenu::Rect;

bool dentro(const Rect& r, const Rect& padre) {
  return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= padre.Width && r.Top + r.Height <= padre.Height;
}
bool solapan(const Rect& a, const Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

}  // namespace

// The three colour frames of a mode fit its frame side by side, and each frame's boxes,
// labels, swatch and group label fit it without covering each other.
TEST(DisenoColoresTest, MarcosDeColorCabenSinTaparse) {
  const Rect modo = DisenoPreferencias::kFrmAnaglifo;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(dentro(DisenoColores::MarcoColor(i), modo)) << i;
    if (i > 0) {
      EXPECT_FALSE(solapan(DisenoColores::MarcoColor(i - 1), DisenoColores::MarcoColor(i)));
    }
  }
  const Rect marco{0, 0, DisenoColores::kAnchoMarco, DisenoColores::kAltoMarco};
  QList<Rect> piezas = {DisenoColores::kMuestra, DisenoColores::kJuntos};
  for (int c = 0; c < 3; ++c)
    piezas << DisenoColores::EtiquetaComponente(c) << DisenoColores::CajaComponente(c);
  for (int a = 0; a < piezas.size(); ++a) {
    EXPECT_TRUE(dentro(piezas[a], marco)) << a;
    for (int b = a + 1; b < piezas.size(); ++b) EXPECT_FALSE(solapan(piezas[a], piezas[b])) << a << " " << b;
  }
}

TEST(DisenoColoresTest, PaletasEnFilasDeDieciseis) {
  const Rect paleta{0, 0, DisenoPreferencias::kFrmAnaglifo.Width, DisenoColores::kAltoPaleta};
  QList<Rect> normal, syntonic;
  for (int j = 0; j < 48; ++j) normal << DisenoColores::MuestraNormal(j);
  for (int j = 0; j < 32; ++j)
    syntonic << DisenoColores::MuestraSyntonic(j) << DisenoColores::NombreSyntonic(j);
  EXPECT_EQ(normal[16].Left, normal[0].Left);
  EXPECT_GT(normal[16].Top, normal[15].Top);
  EXPECT_EQ(normal[47].Top, normal[32].Top);
  for (const QList<Rect>& piezas :
       {normal << DisenoColores::kPista << DisenoColores::kVer, syntonic << DisenoColores::kVer})
    for (int a = 0; a < piezas.size(); ++a) {
      EXPECT_TRUE(dentro(piezas[a], paleta)) << a;
      for (int b = a + 1; b < piezas.size(); ++b)
        EXPECT_FALSE(solapan(piezas[a], piezas[b])) << a << " " << b;
    }
}

// The palette below the slider ends above the bottom of a 1280 x 720 window.
TEST(DisenoColoresTest, PaletaBajoElDeslizadorCabeEnLaVentanaPequena) {
  const double A = 1280 * 15, H = 720 * 15;
  DisenoMenu::Entrada en;
  en.AnchoForm = A;
  en.AltoForm = H;
  const auto d = DisenoPreferencias::MuestraPreferencias(DisenoMenu::MuestraMenu(en), A, H);
  const double topPaleta = d.FrmDesliza.Top + d.FrmDesliza.Height;
  EXPECT_LE(d.FrmPrefe.Top + topPaleta + DisenoColores::kAltoPaleta + 240, H);
}

TEST(DisenoDeslizadorTest, LugarDelDeslizador) {
  const Rect desliza{0, 0, 7095, 1695};
  // Below the sounds frame and centred on it, but never past the window's edges.
  EXPECT_EQ(DisenoDeslizador::LugarSonido({40, 2335, 6975, 3615}, desliza, 19200),
            (Rect{0, 5950, 7095, 1695}));
  EXPECT_EQ(DisenoDeslizador::LugarSonido({1000, 2335, 6975, 3615}, desliza, 19200),
            (Rect{940, 5950, 7095, 1695}));
  EXPECT_EQ(DisenoDeslizador::LugarSonido({15000, 2335, 6975, 3615}, desliza, 19200),
            (Rect{19200 - 7095, 5950, 7095, 1695}));
  EXPECT_EQ(DisenoDeslizador::LugarPrefe({7375, 120, 11585, 10440}, {240, 3990, 10935, 2655}, desliza),
            (Rect{7375 + 2245, 120 + 3990 + 2655, 7095, 1695}));
  // The parts of the slider fit it, and the knob at either end of the track stays clear of
  // the buttons.
  using namespace DisenoDeslizador;
  const Rect marco{0, 0, desliza.Width, desliza.Height};
  for (const Rect& r :
       {kLabel14, kDatMenos, kDatMas, kLinTrab, kTexMin[0], kTexMin[1], kTexMax[0], kTexMax[1]})
    EXPECT_TRUE(dentro(r, marco));
  const Rect izquierda{kLinTrab.Left - kAnchoDeslizador / 2, kTopDeslizador, kAnchoDeslizador,
                       kAltoDeslizador};
  const Rect derecha{kLinTrab.Left + kLinTrab.Width - kAnchoDeslizador / 2, kTopDeslizador, kAnchoDeslizador,
                     kAltoDeslizador};
  EXPECT_FALSE(solapan(izquierda, kDatMenos));
  EXPECT_FALSE(solapan(derecha, kDatMas));
  EXPECT_TRUE(dentro(izquierda, marco));
  EXPECT_TRUE(dentro(derecha, marco));
}

// The three mode options and the frame of the anaglyph kinds fit the mode frame apart.
TEST(DisenoColoresTest, OpcionesDeModoCabenEnFrame4) {
  const Rect frame4 = DisenoPreferencias::kFrame4;
  const Rect frame1 = DisenoColores::kFrame1;
  EXPECT_TRUE(dentro(frame1, frame4));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(dentro(DisenoColores::OpcionColor(i), frame4)) << i;
    EXPECT_FALSE(solapan(DisenoColores::OpcionColor(i), frame1)) << i;
  }
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(dentro(DisenoColores::OpcionAnaglifo(i), frame1)) << i;
}
