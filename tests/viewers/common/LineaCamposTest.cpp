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

// A line longer than the room taken ahead for it grows and keeps every field.
TEST(LineaCampos, LineaMasLargaQueLaPrevista) {
  const QByteArray largo(150, 'x');
  LineaCampos l(" ");
  l.izquierda("12", 4).derecha(largo, 10).izquierda("a", 30).derecha("7", 200);
  // "a" stands one blank after the long value; "7" is back in its own column, 245.
  const QByteArray esperado = " 12  " + largo + " a" + QByteArray(244 - 157, ' ') + '7';
  ASSERT_EQ(esperado.size(), 245);
  EXPECT_EQ(l.texto(), esperado);
  EXPECT_EQ(std::move(l).texto(), esperado);
}
