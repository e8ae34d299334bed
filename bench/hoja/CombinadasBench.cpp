// A merge over the chains of merged ranges a crafted workbook can hold: a chain of 65,534
// overlapping ranges met at one end, alone and among a million ranges elsewhere on the
// sheet. Each iteration builds the sheet's ranges anew (not timed) and merges once.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"
#include "platform/hoja/RangoHoja.h"

namespace {

constexpr int kCadena = 65534;

void BM_CombinaSobreUnaCadena(benchmark::State& estado) {
  const int otras = static_cast<int>(estado.range(0));
  std::unique_ptr<AplicacionHoja> app;
  for (auto _ : estado) {
    estado.PauseTiming();
    app = std::make_unique<AplicacionHoja>();
    LibroHoja& libro = app->WorkbooksAdd();
    HojaCalculo& hoja = libro.Worksheets(1);
    auto& combinadas = libro.contenido().subflujos[0].hoja->combinadas;
    for (int i = 0; i < kCadena; ++i) combinadas.anade({i, i + 1, 0, 1});
    // Ranges beside the chain, in the rows it grows through: one cell each, in C to IV.
    for (int k = 0; k < otras; ++k) {
      const int c = 2 + k % 254;
      const int f = (k / 254) % 65536;
      combinadas.anade({f, f, c, c});
    }
    estado.ResumeTiming();
    hoja.Range("A1:B1").Merge();
    benchmark::DoNotOptimize(combinadas.size());
  }
  estado.counters["rangos"] = kCadena + otras;
}

}  // namespace

BENCHMARK(BM_CombinaSobreUnaCadena)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
