/*
 * Checks the slide-show logic of PaseDiapositivas without a window. It covers counting file names
 * that start with "Diapo", loading a help folder's slides in numeric order, placing the page
 * label, and the rules by which help buttons and clicks open, turn and close the show. State lives
 * in the public fields UltDiapositiva (last slide index, -1 when there are none),
 * DiapositivaActual and AyudaVisible, which the tests set directly between calls.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "shell/PaseDiapositivas.h"

TEST(PaseDiapositivas, CuentaLoQueEmpiezaPorDiapo) {
  // Three match: Diapositiva1.jpg, Diapo-notas.txt and Diapo. The prefix is case-sensitive, which
  // rules out diapositiva2.jpg, and must be whole, which rules out Diap.jpg.
  EXPECT_EQ(PaseDiapositivas::CuentaDiapositivas({"Diapositiva1.jpg", "Diapo-notas.txt", "diapositiva2.jpg",
                                                  "Thumbs.db", "Diap.jpg", "Diapo"}),
            3);
  EXPECT_EQ(PaseDiapositivas::CuentaDiapositivas({}), 0);
}

TEST(PaseDiapositivas, CargaAnadeLaCarpetaYCuenta) {
  SuiteTemporal s;
  for (int k = 1; k <= 18; ++k)
    s.escribe(QStringLiteral("Programas/Ayuda/ZelVTest4/Diapositiva%1.jpg").arg(k), "x");
  s.escribe("Programas/Ayuda/ZelVTest4/AExcel.JPG", "x");
  PaseDiapositivas p;
  p.DiapositivaActual = 1;
  QString ruta = s.ruta("Programas/Ayuda");
  // The path is passed by reference and gains the program folder. The 18 slides come back in
  // numeric order, so Diapositiva18 is last rather than sitting after Diapositiva1. AExcel.JPG is
  // left out and DiapositivaActual stays 1.
  const QList<QString> f = p.CargaDiapositivas(ruta);
  EXPECT_EQ(ruta, s.ruta("Programas/Ayuda/ZelVTest4"));
  EXPECT_EQ(p.UltDiapositiva, 17);
  ASSERT_EQ(f.size(), 18);
  EXPECT_EQ(f[0], s.ruta("Programas/Ayuda/ZelVTest4/Diapositiva1.jpg"));
  EXPECT_EQ(f[17], s.ruta("Programas/Ayuda/ZelVTest4/Diapositiva18.jpg"));
  EXPECT_EQ(p.RotuloPagina(0), "1 / 18");
  EXPECT_EQ(p.RotuloPagina(17), "18 / 18");
  EXPECT_EQ(p.DiapositivaActual, 1);
}

TEST(PaseDiapositivas, SinCarpetaNoHayDiapositivas) {
  SuiteTemporal s;
  PaseDiapositivas p;
  p.DiapositivaActual = 1;
  QString ruta = s.ruta("Programas/Help");
  // A missing folder gives no slides and sets both indices to -1, after which help buttons and
  // page turns all return -1.
  EXPECT_TRUE(p.CargaDiapositivas(ruta).isEmpty());
  EXPECT_EQ(p.UltDiapositiva, -1);
  EXPECT_EQ(p.DiapositivaActual, -1);
  EXPECT_EQ(p.PulsaAyuda(0), -1) << "a help button opens nothing";
  EXPECT_FALSE(p.AyudaVisible);
  EXPECT_EQ(p.Pasa(false, false), -1);
}

TEST(PaseDiapositivas, RotuloALaDerecha) {
  // 140 twips a character and 120 from the right edge.
  EXPECT_DOUBLE_EQ(PaseDiapositivas::IzquierdaRotulo(9600, "1 / 18"), 9600 - 840 - 120);
  // "18 / 18" has 7 characters: 9600 - 980 - 120 = 8500.
  EXPECT_DOUBLE_EQ(PaseDiapositivas::IzquierdaRotulo(9600, "18 / 18"), 9600 - 980 - 120);
}

TEST(PaseDiapositivas, BotonesDeAyudaAbrenYCierran) {
  PaseDiapositivas p;
  p.UltDiapositiva = 17;
  // The show opens at the button's slide 13, and a left click turns it to 14.
  EXPECT_EQ(p.PulsaAyuda(13), 13);
  EXPECT_TRUE(p.AyudaVisible);
  EXPECT_EQ(p.Pasa(false, false), 14);
  // Another help button closes it, whatever slide shows.
  EXPECT_EQ(p.PulsaAyuda(4), -1);
  EXPECT_FALSE(p.AyudaVisible);
  EXPECT_EQ(p.PulsaAyuda(4), 4);
  // A start slide beyond a short slide set opens the first slide.
  p.AyudaVisible = false;
  p.UltDiapositiva = 9;
  EXPECT_EQ(p.PulsaAyuda(16), 0);
}

TEST(PaseDiapositivas, PaseEnAnillo) {
  PaseDiapositivas p;
  p.UltDiapositiva = 17;
  ASSERT_EQ(p.PulsaAyuda(0), 0);
  // With slides 0 to 17, Ctrl + left steps back and a plain left steps forward, both wrapping at
  // the ends.
  EXPECT_EQ(p.Pasa(false, true), 17) << "Ctrl + left click on slide 1 shows slide 18";
  EXPECT_EQ(p.Pasa(false, false), 0) << "a left click on slide 18 shows slide 1";
  EXPECT_EQ(p.Pasa(false, false), 1);
  EXPECT_EQ(p.Pasa(false, true), 0);
  EXPECT_TRUE(p.AyudaVisible);
  EXPECT_EQ(p.Pasa(true, true), -1) << "the right button is tested first";
  EXPECT_FALSE(p.AyudaVisible);
}
