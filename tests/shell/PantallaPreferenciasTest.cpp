#include <gtest/gtest.h>

#include "VentanaPrueba.h"
#include "platform/interfaz/Twips.h"

// The screen takes the places of the last menu layout and the window's size; of its
// frames the colour mode, the screen size and the preview show, the slider, the sounds
// and the anaglyph colours wait for their buttons and mode.
TEST(PantallaPreferencias, DisposicionDeSusMarcos) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  auto* pantalla = v.hijo("PantallaPreferencias");
  ASSERT_TRUE(pantalla->isVisible());
  EXPECT_FALSE(v.hijo("PantallaGestion")->isVisible());
  EXPECT_EQ(pantalla->findChild<QWidget*>("FrmID")->geometry(), Twips::rectangulo(40, 860, 7215, 9700));
  EXPECT_EQ(v.hijo("Botones2")->pos(), Twips::rectangulo(1680, 240, 0, 0).topLeft());
  // As high as the normal mode's frames: the palette below the slider's place, and 240 below it.
  EXPECT_EQ(v.hijo("FrmPrefe")->geometry(), Twips::rectangulo(7375, 120, 11585, 6765 + 1695 + 1935 + 240));
  EXPECT_EQ(v.hijo("Frame4")->geometry(), Twips::rectangulo(240, 960, 5415, 1335));
  EXPECT_EQ(v.hijo("Frame5")->geometry(), Twips::rectangulo(240, 2415, 5415, 1455));
  EXPECT_EQ(v.hijo("Campo")->geometry(), Twips::rectangulo(240, 2380, 6935, 7940));
  EXPECT_EQ(v.hijo("FrmDesliza")->geometry(), Twips::rectangulo(7495, 6765, 7095, 1695));
  for (const char* visible : {"Frame4", "Frame5", "Campo", "LabelPrefe"})
    EXPECT_TRUE(v.hijo(visible)->isVisible()) << visible;
  for (const char* oculto : {"FrmDesliza", "FrmSonidos", "FrmAnaglifo", "CmdGrabaComandos"})
    EXPECT_FALSE(v.hijo(oculto)->isVisible()) << oculto;

  // Back to the menu, then patient management: one screen at a time.
  v.clic("CmdValeP");
  EXPECT_FALSE(pantalla->isVisible());
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  EXPECT_TRUE(v.hijo("PantallaGestion")->isVisible());
  EXPECT_FALSE(pantalla->isVisible());
}
