// A viewer's workbook export: a sheet of 253 data rows by 10 columns written cell by cell
// and saved, the same workbook opened again and saved, and the writing alone.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "LibroDePrueba.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/EscritorLibro.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"

namespace {

constexpr int kFilas = 253;

// Each iteration starts a fresh application, saves an empty workbook, opens it again from disk,
// fills it and saves it, so the timed path covers both saves and the reopen.
void BM_EscribeYGuardaHoja(benchmark::State& estado) {
  QTemporaryDir dir;
  const QString ruta = dir.path() + "/Dispar(2024-03-05)";
  for (auto _ : estado) {
    AplicacionHoja app;
    app.WorkbooksAdd().SaveAs(ruta);
    LibroHoja& libro = app.WorkbooksOpen(ruta);
    llenaComoVisor(libro.Worksheets(1), kFilas);
    libro.Save();
    libro.Close(false);
    app.Quit();
  }
  // Items are cells: kFilas rows by 10 columns, so each iteration counts 253 × 10 = 2,530.
  estado.SetItemsProcessed(estado.iterations() * kFilas * 10);
}

void BM_ReabreYGuarda(benchmark::State& estado) {
  QTemporaryDir dir;
  const QString ruta = dir.path() + "/Dispar(2024-03-05)";
  {
    AplicacionHoja app;
    LibroHoja& libro = app.WorkbooksAdd();
    llenaComoVisor(libro.Worksheets(1), kFilas);
    libro.SaveAs(ruta);
  }
  for (auto _ : estado) {
    AplicacionHoja app;
    LibroHoja& libro = app.WorkbooksOpen(ruta);
    libro.Worksheets(1).setCells(3, 6, 1.5f);
    libro.Save();
    app.Quit();
  }
}

void BM_SoloEscritura(benchmark::State& estado) {
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  llenaComoVisor(libro.Worksheets(1), kFilas);
  // Only EscritorLibro::escribe over the filled content is timed; DoNotOptimize keeps its result
  // from being dropped.
  for (auto _ : estado) benchmark::DoNotOptimize(EscritorLibro::escribe(libro.contenido()));
}

}  // namespace

BENCHMARK(BM_EscribeYGuardaHoja)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReabreYGuarda)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloEscritura)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
