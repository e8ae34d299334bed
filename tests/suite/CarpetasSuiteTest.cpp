#include <gtest/gtest.h>

#include "suite/CarpetasSuite.h"

// The help folder named by a language text stays a folder of its own inside the programs folder.
TEST(CarpetasSuite, CarpetaDeAyudaDeUnTextoDeIdioma) {
  struct Caso {
    QByteArray texto;
    int nIdioma;
    QByteArray carpeta;
  };
  const Caso casos[] = {
      {"Ayuda", 0, "Ayuda"},
      {"Help", 1, "Help"},
      {"Aide en ligne", 2, "Aide en ligne"},
      {"Hj\xE6lp", 3, "Hj\xE6lp"},
      {"", 0, "Ayuda"},
      {"", 1, "Help"},
      {".", 0, "Ayuda"},
      {"..", 1, "Help"},
      {"../../x", 0, "Ayuda"},
      {"..\\..\\x", 1, "Help"},
      {"Ayuda/../../x", 0, "Ayuda"},
      {"/tmp", 1, "Help"},
      {"C:", 1, "Help"},
      {"C:x", 1, "Help"},
      {"Ayuda.", 0, "Ayuda"},
      {"Ayuda ", 0, "Ayuda"},
      {"...", 1, "Help"},
      {"Ay\tuda", 0, "Ayuda"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CarpetasSuite::CarpetaAyuda(c.texto, c.nIdioma), c.carpeta) << c.texto.constData();
}
