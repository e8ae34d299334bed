#include <gtest/gtest.h>

#include "viewers/common/CamposFijos.h"
#include "viewers/common/LineaCampos.h"

using CamposFijos::Derecha;
using CamposFijos::Izquierda;

// Values that fit give exactly the padded fields of before.
TEST(LineaCampos, ValoresQueCabenDanLosCamposFijos) {
  LineaCampos l(" ");
  l.izquierda("1234", 12).izquierda("2024/03/05", 12).izquierda("10h15m", 8).derecha("40", 6);
  l.izquierda({}, 3).derecha("-1.25", 13).derecha({}, 9);
  EXPECT_EQ(l.texto(), " " + Izquierda("1234", 12) + Izquierda("2024/03/05", 12) + Izquierda("10h15m", 8) +
                           Derecha("40", 6) + "   " + Derecha("-1.25", 13) + QByteArray(9, ' '));
}

// A value too long for its field is written whole, one blank apart from its neighbours;
// the fields after it go back to their own columns as soon as there is room.
TEST(LineaCampos, ValorDemasiadoLargoNoSeJuntaConSusVecinos) {
  const struct {
    const char* caso;
    QByteArray id, valor, esperado;
  } casos[] = {
      {"ordinario", "1234", "12.5", " 1234        2024/03/05    40      12.5     7"},
      {"ID que llena su campo", "123456789012", "12.5", " 123456789012 2024/03/05   40      12.5     7"},
      {"ID de 13", "1234567890123", "12.5", " 1234567890123 2024/03/05  40      12.5     7"},
      {"valor ancho", "1234", "6001000000.0 B", " 1234        2024/03/05    40 6001000000.0 B 7"},
  };
  for (const auto& c : casos) {
    LineaCampos l(" ");
    l.izquierda(c.id, 12).izquierda("2024/03/05", 12).derecha("40", 4).derecha(c.valor, 10).derecha("7", 6);
    EXPECT_EQ(l.texto(), c.esperado) << c.caso;
  }
}
