/*
 * Checks the management screen layout against a menu layout computed for the same window:
 * MuestraGestion takes places from the menu's Disposicion and sizes from the window width and
 * height passed beside it, while Pizarra and CambiaModoLista derive rectangles from plain numbers.
 */
#include <gtest/gtest.h>

#include "shell/DisenoGestion.h"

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
TEST(DisenoGestion, VentanaDe1280x720) {
  const DisenoGestion::Disposicion d = DisenoGestion::MuestraGestion(menu(19200, 10800), 19200, 10800);
  EXPECT_EQ(d.Gestion, (Rect{80, 240, 7215, 615}));
  EXPECT_EQ(d.FrmID, (Rect{40, 860, 7215, 9700})) << "to 240 above the bottom";
  EXPECT_EQ(d.LeftBotones1, 225);
  EXPECT_EQ(d.LeftBotones3, 1177) << "(7215 - 4860) halved, the rest dropped";
  EXPECT_EQ(d.TopBotones, 240);
  EXPECT_EQ(d.FrmGestion, (Rect{7575, 240, 11385, 10320}));
  EXPECT_EQ(d.TopTdoctor1, 1520);
}

// A window that changed its size since the last menu layout: the places are the menu's,
// the sizes follow the window.
TEST(DisenoGestion, VentanaQueCreceDespuesDelMenu) {
  const DisenoGestion::Disposicion d = DisenoGestion::MuestraGestion(menu(19200, 10800), 28800, 16200);
  // Sizes keep a 240 margin to the window's edge: FrmID's height is 16200 - 860 - 240 = 15100 and
  // FrmGestion's width 28800 - 7575 - 240 = 20985.
  EXPECT_EQ(d.FrmID, (Rect{40, 860, 7215, 15100}));
  EXPECT_EQ(d.FrmGestion, (Rect{7575, 240, 20985, 15720}));
}

TEST(DisenoGestion, PizarraALaDerechaDeLaVentana) {
  // The board is 8200 wide with 240 on its right, so 19200 - 8200 - 240 = 10760, and reaches 240
  // above the bottom: 10800 - 2000 - 240 = 8560.
  EXPECT_EQ(DisenoGestion::Pizarra(19200, 10800, 2000), (Rect{10760, 2000, 8200, 8560}));
  EXPECT_EQ(DisenoGestion::Pizarra(28800, 16200, 1615), (Rect{20360, 1615, 8200, 14345}));
}

TEST(DisenoGestion, ListasDeCadaVista) {
  EXPECT_EQ(DisenoGestion::CambiaModoLista(true, 10320), (DisenoGestion::Listas{240, 2415, 8880, 3940}));
  EXPECT_EQ(DisenoGestion::CambiaModoLista(false, 10320), (DisenoGestion::Listas{4455, 240, 8880, 3940}));
}
