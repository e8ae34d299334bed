#include <gtest/gtest.h>

#include "patients/DisenoPizarra.h"

using namespace DisenoPizarra;

TEST(DisenoPizarra, PizarraYSuBoton) {
  EXPECT_EQ(Pizarra(19200, 10800, 600), (Rect{10760, 600, 8200, 9960}));
  EXPECT_EQ(CmdPagina(8200), (Punto{7480, 40}));
}

TEST(DisenoPizarra, LineasDeLaPizarra) {
  const double u = Unidad(6800);
  EXPECT_DOUBLE_EQ(u, 100);
  EXPECT_EQ(Titulo(u), (Punto{3500, 100}));
  EXPECT_EQ(Cabecera(u), (Punto{1000, 200}));
  EXPECT_EQ(Linea(0, u), (Punto{700, 400}));
  EXPECT_EQ(Linea(59, u), (Punto{700, 6300}));
}

TEST(DisenoPizarra, PaginaImpresa) {
  // 30 minus half the rounded width, rounded again with halves to even.
  EXPECT_DOUBLE_EQ(XTitulo(10), 25);
  EXPECT_DOUBLE_EQ(XTitulo(11.4), 24);  // 30 - 11/2 = 24.5 -> 24
  EXPECT_DOUBLE_EQ(XTitulo(12.6), 24);  // 30 - 13/2 = 23.5 -> 24
  EXPECT_DOUBLE_EQ(XTitulo(8.5), 26);   // 8 -> 26
  EXPECT_EQ(LineaImpresa(0), (Punto{10, 14}));
  EXPECT_EQ(LineaImpresa(5), (Punto{10, 19}));
}
