/*
 * Checks that NombraComponentes fills the three mode names and the component-row titles from a
 * caption set, once with Spanish captions and once with English ones; each case pairs a caption
 * set with the row titles it must produce.
 */
#include <gtest/gtest.h>

#include "preferences/NombresColor.h"

// The titles follow the captions as they read when called: the design's Spanish ones and
// the English ones after a language change.
TEST(NombresColorTest, TitulosDeLosComponentesEnCadaIdioma) {
  struct Caso {
    NombresColor::Rotulos rotulos;
    std::vector<std::pair<int, QByteArray>> filas;
  };
  // From row 4 on, the row is the mode start (4, 13 or 22) plus 3 × colour plus component: 7 is 4
  // + 3 + 0, subtractive Rojo R; 28 is 22 + 6 + 0, normal Frame R.
  const Caso casos[] = {
      {{"Fondo", "Rojo", "Verde", {"Fondo", "Texto", "Marco"}, "Sustractivo", "Aditivo", "Normal"},
       {{0, "Fondo - R+G+B"},
        {1, "Rojo - G+B"},
        {2, "Verde - G+B"},
        {3, ""},
        {4, "Sustractivo - Fondo - R"},
        {7, "Sustractivo - Rojo - R"},
        {12, "Sustractivo - Verde - B"},
        {13, "Aditivo - Fondo - R"},
        {17, "Aditivo - Rojo - G"},
        {21, "Aditivo - Verde - B"},
        {22, "Normal - Fondo - R"},
        {26, "Normal - Texto - G"},
        {30, "Normal - Marco - B"}}},
      {{"Background", "Red", "Green", {"Background", "Text", "Frame"}, "Subtractive", "Additive", "Normal"},
       {{0, "Background - R+G+B"},
        {2, "Green - G+B"},
        {9, "Subtractive - Red - B"},
        {19, "Additive - Green - R"},
        {28, "Normal - Frame - R"}}},
  };
  for (const Caso& k : casos) {
    NombresColor n;
    // Row 3 is preloaded so that its expected empty title proves NombraComponentes clears it.
    n.NombresComponente[3] = "resto";
    n.NombraComponentes(k.rotulos);
    EXPECT_EQ(n.NombresModo[0], k.rotulos.OptAnaSustractivo);
    EXPECT_EQ(n.NombresModo[1], k.rotulos.OptAnaAditivo);
    EXPECT_EQ(n.NombresModo[2], k.rotulos.OptColorNormal);
    for (const auto& [fila, texto] : k.filas) EXPECT_EQ(n.NombresComponente[fila], texto) << fila;
  }
}
