/*
 * Checks how PatronResultado::separa splits a result name into ID, Fecha, Hora and Resto, and that
 * a name without "(" gives no value.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "suite/PatronResultado.h"

// ID is everything before the first "(". Fecha is the next 10 bytes, one byte is skipped, Hora is
// the next 6, and Resto is the rest. So "ab(cd(2024-03-05)09h05m" gives "cd(2024-03", skips "-",
// then "05)09h" and "05m".
TEST(PatronResultado, SeparaLasPartesDelNombre) {
  const struct {
    QByteArray nombre, id, fecha, hora, resto;
  } casos[] = {
      {"1234(2021-07-22)10h15m", "1234", "2021-07-22", "10h15m", ""},
      {"A12(2024-03-05)09h05m.txt", "A12", "2024-03-05", "09h05m", ".txt"},
      {"(2024-03-05)09h05m", "", "2024-03-05", "09h05m", ""},
      // Only the first "(" counts.
      {"ab(cd(2024-03-05)09h05m", "ab", "cd(2024-03", "05)09h", "05m"},
      // A short name gives short or empty parts.
      {"12(2021-07", "12", "2021-07", "", ""},
      {"12(", "12", "", "", ""},
      {"12(2021-07-22)1", "12", "2021-07-22", "1", ""},
      {"\xd1u(2021-07-22)10h15m", "\xd1u", "2021-07-22", "10h15m", ""},
  };
  for (const auto& c : casos) {
    const auto p = PatronResultado::separa(c.nombre);
    ASSERT_TRUE(p.has_value()) << c.nombre.constData();
    EXPECT_EQ(p->ID, c.id) << c.nombre.constData();
    EXPECT_EQ(p->Fecha, c.fecha) << c.nombre.constData();
    EXPECT_EQ(p->Hora, c.hora) << c.nombre.constData();
    EXPECT_EQ(p->Resto, c.resto) << c.nombre.constData();
  }
}

// Neither text holds a "(", the empty one included.
TEST(PatronResultado, SinParentesisNoEsResultado) {
  EXPECT_FALSE(PatronResultado::separa("1234-2021-07-22").has_value());
  EXPECT_FALSE(PatronResultado::separa("").has_value());
}
