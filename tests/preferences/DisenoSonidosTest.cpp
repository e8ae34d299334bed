#include <gtest/gtest.h>

#include <vector>

#include "preferences/DisenoPreferencias.h"
#include "preferences/DisenoSonidos.h"

using DisenoMenu::Rect;

namespace {

bool dentro(const Rect& r, const Rect& marco) {
  return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= marco.Width && r.Top + r.Height <= marco.Height;
}
bool seCruzan(const Rect& a, const Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

}  // namespace

// Every row of the sounds frame fits inside it below its caption, and nothing of one row
// covers anything of another.
TEST(DisenoSonidosTest, FilasDentroDelMarcoSinCruzarse) {
  using namespace DisenoSonidos;
  const Rect marco = DisenoPreferencias::kFrmSonidos;
  std::vector<Rect> piezas;
  for (int i = 0; i < kFilas; ++i) {
    piezas.push_back(Etiqueta(i));
    piezas.push_back(Caja(i));
    if (i == 0 || i == 3 || i == 4) piezas.push_back(Boton(i));
    // Label, box and button of a row stand side by side, centred on one line.
    EXPECT_LE(Etiqueta(i).Left + Etiqueta(i).Width, Caja(i).Left);
    EXPECT_LE(Caja(i).Left + Caja(i).Width, Boton(i).Left);
    EXPECT_DOUBLE_EQ(Etiqueta(i).Top + Etiqueta(i).Height / 2, Caja(i).Top + Caja(i).Height / 2);
    EXPECT_DOUBLE_EQ(Caja(i).Top + Caja(i).Height / 2, Boton(i).Top + Boton(i).Height / 2);
  }
  for (size_t a = 0; a < piezas.size(); ++a) {
    EXPECT_TRUE(dentro(piezas[a], marco)) << a;
    EXPECT_GE(piezas[a].Top, 240) << "below the caption";
    for (size_t b = a + 1; b < piezas.size(); ++b)
      EXPECT_FALSE(seCruzan(piezas[a], piezas[b])) << a << " " << b;
  }
}
