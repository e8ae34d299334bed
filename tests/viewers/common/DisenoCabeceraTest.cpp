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
    // In the top row, beside Frame2, where it fits there.
    if (r.TopChk == DC::kTopChk) {
      EXPECT_DOUBLE_EQ(r.LeftChk, DC::kLeftFrame2 + r.AnchoFrame2 + DC::kSeparacion);
    }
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

// Every window the suite runs on, with the check box's caption of either language or none:
// Frame2 and the check box inside the window, the check box in the top row beside Frame2
// where it fits, else at the right end of the title's row, the title ending before it.
TEST(DisenoCabecera, CadaAnchoDeVentana) {
  for (const int pixeles : {800, 1024, 1280, 1366, 1920})
    for (const double anchoChk : {0.0, 2445.0, 3300.0}) {
      const double ancho = pixeles * 15.0;
      SCOPED_TRACE(testing::Message() << pixeles << " pixels, check box " << anchoChk);
      const DC::Cabecera r = DC::ColocaCabecera(ancho, anchoChk);
      EXPECT_LE(DC::kLeftFrame2 + r.AnchoFrame2, ancho - DC::kMargen);
      EXPECT_GE(r.AnchoFrame2, DC::kAnchoFrame2Minimo);
      EXPECT_LE(DC::kLeftEtiqueta + r.AnchoEtiqueta, ancho - DC::kMargen);
      if (anchoChk == 0) continue;
      EXPECT_GE(r.AnchoChk, anchoChk) << "the caption fits";
      EXPECT_LE(r.LeftChk + r.AnchoChk, ancho - DC::kMargen);
      if (r.TopChk == DC::kTopChk) {
        EXPECT_GE(r.LeftChk, DC::kLeftFrame2 + r.AnchoFrame2 + DC::kSeparacion) << "beside Frame2";
      } else {
        EXPECT_EQ(r.TopChk, DC::kTopEtiqueta);
        EXPECT_LE(DC::kLeftEtiqueta + r.AnchoEtiqueta, r.LeftChk - DC::kSeparacion) << "the title before it";
        EXPECT_GE(r.AnchoEtiqueta, 4000) << "room for the title";
      }
      if (anchoChk <= 2445) {
        EXPECT_EQ(r.TopChk == DC::kTopChk, pixeles >= 1024) << "the design row from 1024 up";
      }
    }
}

// The help picture of 900 x 540 pixels below the list's top: whole where it fits, else
// scaled down to fit the window.
TEST(DisenoCabecera, AyudaDentroDeLaVentana) {
  EXPECT_DOUBLE_EQ(DC::EscalaAyuda(15360, 11520, 2280, 13500, 8100), 1);
  const double e = DC::EscalaAyuda(12000, 9000, 2280, 13500, 8100);
  EXPECT_DOUBLE_EQ(e, (9000 - 2280 - DC::kMargen) / 8100.0) << "the height limits it on 800 x 600";
  EXPECT_LE(DC::kLeftAyuda + 13500 * e, 12000 - DC::kMargen);
}
