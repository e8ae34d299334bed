#include <gtest/gtest.h>

#include "viewers/common/DisenoCabecera.h"
#include "viewers/common/LetraListado.h"

namespace DC = DisenoCabecera;

// The top row on windows of 1920, 1280 and 1024 pixels (15 twips each): the design where it
// fits, Frame2 narrower where the check box would leave the window, never below its minimum.
TEST(DisenoCabecera, ElCuadroDeSignoQuedaDentro) {
  struct Caso {
    double ancho, anchoChk;
    double frame2;
  };
  const Caso casos[] = {
      {28800, 2445, DC::kAnchoFrame2},  // 1920: as designed
      {19200, 2445, DC::kAnchoFrame2},
      {15360, 2445,
       DC::kAnchoFrame2 -
           (DC::kLeftFrame2 + DC::kAnchoFrame2 + DC::kSeparacion + 2445 + DC::kMargen - 15360)},
      {15360, 0, DC::kAnchoFrame2},  // a viewer without the check box
      {9000, 2445, DC::kAnchoFrame2Minimo},
  };
  for (const Caso& c : casos) {
    const DC::Cabecera r = DC::ColocaCabecera(c.ancho, c.anchoChk);
    EXPECT_DOUBLE_EQ(r.AnchoFrame2, c.frame2) << c.ancho;
    EXPECT_DOUBLE_EQ(r.LeftChk, DC::kLeftFrame2 + r.AnchoFrame2 + DC::kSeparacion);
    EXPECT_GE(r.AnchoChk, std::min(c.anchoChk, DC::kAnchoChk)) << "the caption fits";
    if (c.ancho >= 15360 && c.anchoChk > 0) {
      EXPECT_LE(r.LeftChk + r.AnchoChk, c.ancho - DC::kMargen) << c.ancho;
    }
  }
  EXPECT_DOUBLE_EQ(DC::ColocaCabecera(28800, 2445).AnchoChk, DC::kAnchoChk);
}

// The list's font: 11.25 points while the widest line fits, else the largest quarter-point
// size at which it does, never below 7.
TEST(LetraListado, LaLineaMasLargaCabe) {
  struct Caso {
    qsizetype caracteres;
    double anchoCaracter, util;
    double puntos;
  };
  const Caso casos[] = {
      {100, 9, 1000, 11.25},                    // 900 pixels in 1000
      {100, 9, 900, 11.25},                     // exactly
      {120, 9, 940, 9.75},                      // 1080 needed: 11.25 x 940 / 1080 = 9.79
      {150, 9, 940, 7.75},   {400, 9, 940, 7},  // not below the smallest readable size
      {0, 9, 100, 11.25},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(LetraListado::PuntosQueCaben(c.caracteres, c.anchoCaracter, c.util), c.puntos)
        << c.caracteres << " " << c.util;
  // At the size chosen the line fits.
  const double p = LetraListado::PuntosQueCaben(130, 9, 940);
  EXPECT_LE(130 * 9 * p / LetraListado::kPuntosDiseno, 940);
}
