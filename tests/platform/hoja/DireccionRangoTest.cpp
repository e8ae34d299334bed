/*
 * Checks DireccionRango::lee, which turns an A1-style address into a zero-based rectangle, and
 * escribe, its inverse. Corners in either order, $ marks and lower case are accepted, whole-column
 * ranges span all 65536 rows, and anything malformed or past IV65536 throws ErrorHoja.
 */
#include <gtest/gtest.h>

#include "platform/hoja/DireccionRango.h"
#include "platform/hoja/ErrorHoja.h"

namespace {

struct CasoDireccion {
  const char* direccion;
  int fila1, fila2, columna1, columna2;
  bool columnas;
};

class DireccionValida : public ::testing::TestWithParam<CasoDireccion> {};

TEST_P(DireccionValida, DaElRectangulo) {
  const CasoDireccion& c = GetParam();
  const AreaHoja a = DireccionRango::lee(c.direccion);
  EXPECT_EQ(a.fila1, c.fila1);
  EXPECT_EQ(a.fila2, c.fila2);
  EXPECT_EQ(a.columna1, c.columna1);
  EXPECT_EQ(a.columna2, c.columna2);
  EXPECT_EQ(a.columnasEnteras, c.columnas);
}

// Example: "$B$7" is row 6, column 1, with the $ signs ignored; "U:A" is put in order as columns 0
// to 20.
INSTANTIATE_TEST_SUITE_P(
    Direcciones, DireccionValida,
    ::testing::Values(CasoDireccion{"A1", 0, 0, 0, 0, false}, CasoDireccion{"A1:J2", 0, 1, 0, 9, false},
                      CasoDireccion{"C3:C40", 2, 39, 2, 2, false},
                      CasoDireccion{"A:U", 0, 65535, 0, 20, true},
                      CasoDireccion{"U:A", 0, 65535, 0, 20, true}, CasoDireccion{"J2:A1", 0, 1, 0, 9, false},
                      CasoDireccion{"$B$7", 6, 6, 1, 1, false}, CasoDireccion{"e1:g1", 0, 0, 4, 6, false},
                      CasoDireccion{"IV65536", 65535, 65535, 255, 255, false},
                      CasoDireccion{"AA10:AB11", 9, 10, 26, 27, false}));

class DireccionNoValida : public ::testing::TestWithParam<const char*> {};

TEST_P(DireccionNoValida, EsUnError) { EXPECT_THROW(DireccionRango::lee(GetParam()), ErrorHoja); }

// Refused: row 0 or above 65536, columns past IV, a column-only end paired with a cell, stray
// spaces and a third part.
INSTANTIATE_TEST_SUITE_P(Direcciones, DireccionNoValida,
                         ::testing::Values("", "A", "1", "A0", "A65537", "IW1", "A1:", ":A1", "A1:B", "A:B1",
                                           "A1 ", " A1", "A-1", "1A", "A1:B2:C3", "$", "A$", "AAAA1",
                                           "A100000"));

TEST(DireccionRango, EscribeLaDireccionDeUnArea) {
  EXPECT_EQ(DireccionRango::escribe(DireccionRango::lee("E1:G1")), "E1:G1");
  EXPECT_EQ(DireccionRango::escribe(DireccionRango::lee("AZ9")), "AZ9");
  // Column letters count in base 26 without a zero: IV is 9 * 26 + 22 = 256, minus one for
  // zero-based, giving 255.
  EXPECT_EQ(DireccionRango::nombreColumna(255), "IV");
}

}  // namespace
