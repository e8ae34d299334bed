#include <gtest/gtest.h>

#include "preferences/DisenoPreferencias.h"

using DisenoMenu::Rect;

namespace {

DisenoMenu::Disposicion menu(double ancho, double alto) {
  DisenoMenu::Entrada e;
  e.AnchoForm = ancho;
  e.AltoForm = alto;
  return DisenoMenu::MuestraMenu(e);
}

}  // namespace

// 1280 x 720 pixels at 15 twips a pixel.
TEST(DisenoPreferencias, VentanaDe1280x720) {
  const DisenoPreferencias::Disposicion d =
      DisenoPreferencias::MuestraPreferencias(menu(19200, 10800), 19200, 10800);
  EXPECT_EQ(d.Gestion, (Rect{80, 240, 7215, 615}));
  EXPECT_EQ(d.FrmID, (Rect{40, 860, 7215, 9700}));
  EXPECT_EQ(d.LeftBotones2, 1680) << "(7215 - 3855) halved";
  EXPECT_EQ(d.TopBotones, 240) << "the top of Botones1";
  EXPECT_EQ(d.FrmPrefe, (Rect{7375, 120, 11585, 10440})) << "120 right of FrmID";
  // One column inside FrmPrefe, 120 apart: colour mode, screen size, anaglyph colours.
  EXPECT_EQ(d.Frame4, (Rect{240, 960, 5415, 1335}));
  EXPECT_EQ(d.Frame5, (Rect{240, 2415, 5415, 1455}));
  EXPECT_EQ(d.FrmAnaglifo, (Rect{240, 3990, 10935, 2655}));
  // On the window: the slider right under the anaglyph frames, 120 into FrmPrefe.
  EXPECT_EQ(d.FrmDesliza, (Rect{7495, 120 + 3990 + 2655, 7095, 1695}));
  EXPECT_EQ(d.FrmSonidos, (Rect{40, 860 + 240 + 975 + 240, 6975, 3615})) << "below the toolbar";
  EXPECT_EQ(d.Campo, (Rect{240, 2380, 6935, 7940})) << "to 480 above the bottom";
}

TEST(DisenoPreferencias, VentanaQueCreceDespuesDelMenu) {
  const DisenoPreferencias::Disposicion d =
      DisenoPreferencias::MuestraPreferencias(menu(19200, 10800), 28800, 16200);
  EXPECT_EQ(d.FrmPrefe, (Rect{7375, 120, 21185, 15840}));
  EXPECT_EQ(d.FrmDesliza.Top, 6765) << "the frames keep their places";
  EXPECT_EQ(d.Campo, (Rect{240, 2380, 6935, 13340}));
}
