// The work of a viewer that grows with the result folder: the listing of 5,000 result
// files, the same files only read whole (what any listing costs at least), and an export
// of 253 rows into a workbook.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "SuiteDispar.h"
#include "platform/Ficheros.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

// A suite with its language files and `cuantos` result files in Resultados/Dispar.
struct Suite {
  explicit Suite(int cuantos) {
    SuiteDispar::crea(dir.path(), cuantos);
    visor.CargaCarpetas(dir.path() + "/Programas/Exe");
    visor.LeeNIdioma();
    visor.CargaIdioma();
  }
  QTemporaryDir dir;
  ModeloQuintar modelo;
  LibroQuintar libro{modelo};
  Visor visor{modelo};
};

void BM_Listado5000(benchmark::State& estado) {
  Suite s(5000);
  for (auto _ : estado) {
    const QList<QByteArray> l = s.visor.LlenaListado("", false, {});
    benchmark::DoNotOptimize(l.size());
  }
  estado.SetItemsProcessed(estado.iterations() * 5000);
}
BENCHMARK(BM_Listado5000)->Unit(benchmark::kMillisecond);

// Only listing the folder and reading each file whole: the floor under any listing.
void BM_SoloLeer5000(benchmark::State& estado) {
  Suite s(5000);
  for (auto _ : estado) {
    qsizetype total = 0;
    for (const QByteArray& n : Ficheros::listaNombres(s.visor.DirResultados)) {
      QByteArray d;
      Ficheros::lee(Ficheros::ruta(s.visor.DirResultados, n), d);
      total += d.size();
    }
    benchmark::DoNotOptimize(total);
  }
  estado.SetItemsProcessed(estado.iterations() * 5000);
}
BENCHMARK(BM_SoloLeer5000)->Unit(benchmark::kMillisecond);

void BM_Exporta253Filas(benchmark::State& estado) {
  Suite s(253);
  s.visor.LlenaListado("", false, {});
  for (auto _ : estado) {
    ExportacionLibro e(s.visor, s.libro);
    const Resultado r = e.CmdCopia("Bench", "", false, {}, {});
    if (!r) estado.SkipWithError(r.mensaje.toUtf8().constData());
  }
  estado.SetItemsProcessed(estado.iterations() * 253);
}
BENCHMARK(BM_Exporta253Filas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
