/*
 * Checks the Windows-1252 conversion both ways: every byte 0–255 survives a round trip through
 * Unicode, and each character the code page cannot hold, even one outside the BMP, becomes one
 * "?".
 */
#include <gtest/gtest.h>

#include "platform/Texto1252.h"

TEST(Texto1252, IdaYVueltaDeTodosLosCodigos) {
  QByteArray todos;
  for (int c = 0; c < 256; ++c) todos.append(static_cast<char>(c));
  EXPECT_EQ(Texto1252::desdeUnicode(Texto1252::aUnicode(todos)), todos);
}

TEST(Texto1252, CaracteresConocidosYSinEquivalente) {
  EXPECT_EQ(Texto1252::aUnicode("\xD1u"), QString::fromUtf8("Ñu"));
  EXPECT_EQ(Texto1252::aUnicode("\x80"), QString::fromUtf8("€"));
  EXPECT_EQ(Texto1252::desdeUnicode(QString::fromUtf8("ñŠ€")), QByteArray("\xF1\x8A\x80"));
  // One "?" per character that Windows-1252 cannot hold, also outside the BMP.
  EXPECT_EQ(Texto1252::desdeUnicode(QString::fromUtf8("a中😀b")), QByteArray("a??b"));
}
