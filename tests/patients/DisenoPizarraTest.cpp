/*
 * Checks the board's layout coordinates, the printed page's title and line positions, and the
 * state table that EstadoPizarra::Avanza applies to each event on the board.
 */
#include <gtest/gtest.h>

#include "patients/DisenoPizarra.h"

using namespace DisenoPizarra;

TEST(DisenoPizarra, BotonDePagina) { EXPECT_EQ(CmdPagina(8200), (Punto{7480, 40})); }

TEST(DisenoPizarra, LineasDeLaPizarra) {
  const double u = Unidad(6800);
  EXPECT_DOUBLE_EQ(u, 100);
  EXPECT_EQ(Titulo(u), (Punto{3500, 100}));
  EXPECT_EQ(Cabecera(u), (Punto{1000, 200}));
  EXPECT_EQ(Linea(0, u), (Punto{700, 400}));
  // Lines step one unit apart from four units down: 400 + 59 × 100 = 6300 for the sixtieth line.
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

#include "patients/EstadoPizarra.h"

// The board's state table: board, page and the two buttons after each event.
TEST(EstadoPizarra, TablaDeEventos) {
  using namespace EstadoPizarra;
  struct Caso {
    Evento e;
    bool abierta;
    int pagina, paginas;
    Estado despues;
  };
  // Each row gives the event, the open flag, the page, the page count and the whole expected
  // Estado; OtroBoton on the last page, even of a one-page report, closes the board as Pagina does
  // there, but with 1 instead of 0 in the third field.
  const Caso casos[] = {
      {Evento::Informe, false, 3, 3, {true, 1, kSinCambio, 1, true, true}},
      {Evento::Informe, true, 2, 3, {false, 2, kSinCambio, 0, false, false}},
      {Evento::Pagina, true, 1, 3, {true, 2, kSinCambio, 1, true, false}},
      {Evento::Pagina, true, 3, 3, {false, 1, 0, 0, false, false}},
      {Evento::BotonDerecho, true, 2, 3, {false, 1, kSinCambio, kSinCambio, false, false}},
      {Evento::OtroBoton, true, 1, 2, {true, 2, kSinCambio, kSinCambio, true, false}},
      {Evento::OtroBoton, true, 2, 2, {false, 1, 1, 0, false, false}},
      {Evento::OtroBoton, true, 1, 1, {false, 1, 1, 0, false, false}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Avanza(c.e, c.abierta, c.pagina, c.paginas), c.despues)
        << static_cast<int>(c.e) << " " << c.abierta << " " << c.pagina << "/" << c.paginas;
}
