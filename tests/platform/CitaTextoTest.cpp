/*
 * Checks that CitaTexto shows each byte that cannot be printed as "?" and keeps Windows-1252
 * letters. Text longer than kLargoCita is cut and ends with "...".
 */
#include <gtest/gtest.h>

#include "platform/CitaTexto.h"

TEST(CitaTexto, CortaYMuestraSoloLoQueSeImprime) {
  struct Caso {
    QByteArray texto;
    QString cita;
  };
  // The last case, fifty million bytes, still gives a quote of only kLargoCita characters.
  const Caso casos[] = {
      {"", ""},
      {"12,5", "12,5"},
      {"\xD1u\xF1"
       "o",
       QStringLiteral("Ñuño")},
      {"a\tb\r\nc\x1a", "a?b??c?"},
      {"\x81\x7f", "??"},
      {QByteArray(kLargoCita, 'x'), QString(kLargoCita, 'x')},
      {QByteArray(kLargoCita + 1, 'x'), QString(kLargoCita, 'x') + "..."},
      {QByteArray(50'000'000, '\x02'), QString(kLargoCita, '?') + "..."},
  };
  for (const Caso& c : casos) EXPECT_EQ(CitaTexto(c.texto), c.cita) << c.texto.left(60).toHex().constData();
}
