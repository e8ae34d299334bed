/*
 * Checks that TablaTextos loads a count followed by that many quoted CRLF texts, and that it
 * rejects short or malformed data.
 */
#include <gtest/gtest.h>

#include "suite/TablaTextos.h"

TEST(TablaTextos, CuentaYTextosEnCualquierLinea) {
  TablaTextos t;
  ASSERT_TRUE(t.cargaDatos("3\r\n\"Español\",\"Ayuda\"\r\n\"Menú, uno\"\r\n"));
  EXPECT_EQ(t.cuenta(), 3);
  EXPECT_EQ(t.texto(0), "Español");
  EXPECT_EQ(t.texto(2), "Menú, uno");
  EXPECT_EQ(t.texto(3), "");
}

TEST(TablaTextos, CortaOMalformadaFalla) {
  TablaTextos t;
  // The count is 5 but only two texts follow, so the load fails and leaves the table empty.
  EXPECT_FALSE(t.cargaDatos("5\r\n\"a\",\"b\"\r\n"));
  EXPECT_EQ(t.cuenta(), 0);
  EXPECT_FALSE(t.cargaDatos("\"a\""));
  EXPECT_FALSE(t.cargaDatos(""));
}
