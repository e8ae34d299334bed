// Merged ranges as a crafted file can hold them: long chains of overlapping ranges among
// many others. A merge that meets a chain takes in the whole chain and nothing else.
#include <gtest/gtest.h>

#include <algorithm>

#include "SuiteTemporal.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"
#include "platform/hoja/RangoHoja.h"
#include "platform/hoja/TablaCombinadas.h"

namespace {

AreaHoja area(int fila1, int fila2, int columna1, int columna2) { return {fila1, fila2, columna1, columna2}; }

bool igual(const AreaHoja& x, const AreaHoja& y) {
  return x.fila1 == y.fila1 && x.fila2 == y.fila2 && x.columna1 == y.columna1 && x.columna2 == y.columna2;
}

}  // namespace

TEST(TablaCombinadas, SacaSoloLasQueCortanYLasListaEnSuOrden) {
  TablaCombinadas t;
  t.anade(area(10, 12, 3, 4));
  t.anade(area(0, 65535, 200, 200));  // a whole column: far above any row it meets
  t.anade(area(0, 0, 0, 1));
  t.anade(area(11, 11, 0, 2));
  t.anade(area(20, 20, 3, 4));
  const std::vector<AreaHoja> lista = t.lista();
  ASSERT_EQ(lista.size(), 5u);
  EXPECT_TRUE(igual(lista.front(), area(10, 12, 3, 4))) << "in the order they came";
  EXPECT_TRUE(igual(lista.back(), area(20, 20, 3, 4)));

  struct Caso {
    AreaHoja busca;
    size_t sacadas;
  };
  for (const Caso& c : {Caso{area(12, 12, 4, 4), 1}, Caso{area(5, 9, 0, 255), 1}, Caso{area(0, 20, 2, 3), 3},
                        Caso{area(30, 40, 0, 100), 0}}) {
    TablaCombinadas copia;
    for (const AreaHoja& a : lista) copia.anade(a);
    const auto sacadas = copia.sacaLasQueCortan(c.busca);
    EXPECT_EQ(sacadas.size(), c.sacadas);
    for (const auto& s : sacadas) EXPECT_TRUE(s.area.corta(c.busca));
    for (const AreaHoja& a : copia.lista()) EXPECT_FALSE(a.corta(c.busca));
    EXPECT_EQ(copia.size(), lista.size() - c.sacadas);
  }
}

// Two chains of overlapping ranges, one in columns A:B met at its top and one in F:G met at
// its bottom, among disjoint ranges in the same rows: each merge takes in its own chain
// whole, and the file written reads back with exactly those ranges.
TEST(TablaCombinadas, UnaCadenaDeRangosSeTomaEnteraAlCombinar) {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  HojaCalculo& hoja = libro.Worksheets(1);
  auto& combinadas = libro.contenido().subflujos[0].hoja->combinadas;
  constexpr int kCadena = 3000;
  for (int i = 0; i < kCadena; ++i) {
    combinadas.anade(area(i, i + 1, 0, 1));
    combinadas.anade(area(1000 + i, 1001 + i, 5, 6));
  }
  int otras = 0;
  for (int f = 0; f < 4100; f += 2, ++otras) combinadas.anade(area(f, f, 10, 11));
  combinadas.anade(area(0, 1, 3, 3));  // D1:D2, beside the first chain
  ++otras;

  hoja.Range("A1:B1").Merge();
  hoja.Range("F4001:G4001").Merge();
  libro.SaveAs(s.ruta("cadenas"));

  AplicacionHoja otra;
  const QList<QByteArray> leidas = otra.WorkbooksOpen(s.ruta("cadenas")).Worksheets(1).LeeCombinadas();
  EXPECT_EQ(leidas.size(), otras + 2);
  EXPECT_TRUE(leidas.contains("A1:B3001"));
  EXPECT_TRUE(leidas.contains("F1001:G4001"));
  EXPECT_TRUE(leidas.contains("D1:D2"));
  EXPECT_TRUE(leidas.contains("K4099:L4099"));
}

// A merge refused (it would cut a formula apart) leaves the ranges it had taken in.
TEST(TablaCombinadas, UnaCombinacionRechazadaDejaLosRangosComoEstaban) {
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  HojaCalculo& hoja = libro.Worksheets(1);
  auto& contenido = *libro.contenido().subflujos[0].hoja;
  contenido.combinadas.anade(area(0, 1, 0, 0));
  contenido.combinadas.anade(area(1, 2, 0, 0));
  // A cell whose formula is part of an array over C3:C4, which the merge would cut.
  CeldaHoja celda;
  celda.tipo = CeldaHoja::Tipo::Leida;
  celda.estilo = libro.contenido().estilos.porDefecto();
  QByteArray formula(22, '\0');
  formula[0] = 2;  // row 3
  formula[2] = 2;  // column C
  formula[4] = 15;
  QByteArray matriz(14, '\0');
  matriz[0] = 2;  // rows 3 to 4
  matriz[2] = 3;
  matriz[4] = 2;  // column C
  matriz[5] = 2;
  celda.registros = {{CodigosBiff::kFormula, formula}, {CodigosBiff::kArray, matriz}};
  contenido.celdas[ContenidoHoja::clave(2, 2)] = celda;

  EXPECT_THROW(hoja.Range("A3:C3").Merge(), ErrorHoja);
  EXPECT_EQ(hoja.LeeCombinadas(), (QList<QByteArray>{"A1:A2", "A2:A3"}));
}
