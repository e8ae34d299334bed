// Each click on patient management lists whole result folders again. Seven folders of
// 10,000 result files each, of 500 patients: the bare listing of those folders (the floor:
// what reading the folders costs at least), and the scans of one patient's sessions and
// tests and the report of one session on top of it.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <QFile>
#include <QTemporaryDir>

#include "CarpetasSesiones.h"
#include "patients/InformeResultados.h"
#include "patients/SesionesPaciente.h"

namespace {

using CarpetasSesiones::kCarpetas;

struct Suite {
  Suite() {
    const QString r = dir.path() + "/Resultados/";
    CarpetasSesiones::crea(r);
    s.RutaResultados = r;
    s.CarpetasPrueba = kCarpetas;
    s.Cabe = kCarpetas;
  }
  QTemporaryDir dir;
  SesionesPaciente s;
};

Suite& suite() {
  static Suite s;
  return s;
}

// The floor: readdir over the seven folders, every entry named and nothing else done.
void BM_ListadoDesnudo(benchmark::State& estado) {
  Suite& su = suite();
  for (auto _ : estado) {
    long entradas = 0;
    for (const QByteArray& c : kCarpetas) {
      DIR* d = ::opendir(QFile::encodeName(su.s.RutaResultados + QString::fromLatin1(c)).constData());
      while (const dirent* e = ::readdir(d)) entradas += e->d_name[0] != 0;
      ::closedir(d);
    }
    benchmark::DoNotOptimize(entradas);
  }
}
BENCHMARK(BM_ListadoDesnudo)->Unit(benchmark::kMillisecond);

// Choosing a patient in the sessions view.
void BM_BuscaSesiones(benchmark::State& estado) {
  Suite& su = suite();
  for (auto _ : estado) benchmark::DoNotOptimize(su.s.BuscaSesiones("P137"));
}
BENCHMARK(BM_BuscaSesiones)->Unit(benchmark::kMillisecond);

// Choosing a session.
void BM_BuscaPruebasSesion(benchmark::State& estado) {
  Suite& su = suite();
  su.s.BuscaSesiones("P137");
  for (auto _ : estado) benchmark::DoNotOptimize(su.s.BuscaPruebasSesion("P137", 0));
}
BENCHMARK(BM_BuscaPruebasSesion)->Unit(benchmark::kMillisecond);

// Choosing a patient in the tests view, then a test.
void BM_BuscaPruebas(benchmark::State& estado) {
  Suite& su = suite();
  for (auto _ : estado) benchmark::DoNotOptimize(su.s.BuscaPruebas("P137"));
}
BENCHMARK(BM_BuscaPruebas)->Unit(benchmark::kMillisecond);

void BM_BuscaSesionesPrueba(benchmark::State& estado) {
  Suite& su = suite();
  su.s.PruebaActual = 3;
  for (auto _ : estado) benchmark::DoNotOptimize(su.s.BuscaSesionesPrueba("P137"));
}
BENCHMARK(BM_BuscaSesionesPrueba)->Unit(benchmark::kMillisecond);

// Opening the report of a session: the seven folders listed again and its files read.
void BM_CargaInformeSesion(benchmark::State& estado) {
  Suite& su = suite();
  su.s.BuscaSesiones("P137");
  su.s.SesionActual = 0;
  InformeResultados inf;
  for (auto _ : estado) {
    inf.CargaInformeSesion(su.s, "P137");
    benchmark::DoNotOptimize(inf.UltLinea);
  }
}
BENCHMARK(BM_CargaInformeSesion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
