// The register's start-up work and a viewer's export, each as a whole process against the
// floor of the same bytes copied by `cp`, in the same run, pair by pair:
// - a register of 32,000 patients loaded, cleaned, sorted by ID and saved, against `cp` of
//   the file twice (once for the load, once for the save);
// - an export of 253 results to a workbook, from the viewer's start, against `cp` of a file
//   of the workbook's size.
// Figures are medians over the iterations; `ratio` is the median of the pairs' ratios.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end; the time in ms, or a negative value when it failed.
double ejecuta(const QStringList& orden) {
  std::vector<QByteArray> args;
  for (const QString& a : orden) args.push_back(QFile::encodeName(a));
  std::vector<char*> argv;
  for (QByteArray& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  QElapsedTimer reloj;
  reloj.start();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int estado = 0;
  if (waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
  return static_cast<double>(reloj.nsecsElapsed()) / 1e6;
}

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Times `programa` against `suelo` in turn and reports the medians.
template <typename Programa, typename Suelo>
void compara(benchmark::State& estado, Programa programa, Suelo suelo) {
  std::vector<double> ms, sueloMs, ratios;
  for (auto _ : estado) {
    const double s = suelo();
    const double p = programa();
    if (s < 0 || p < 0) {
      estado.SkipWithError("a process failed");
      return;
    }
    estado.SetIterationTime(p / 1000.0);
    ms.push_back(p);
    sueloMs.push_back(s);
    ratios.push_back(p / s);
  }
  estado.counters["median_ms"] = mediana(ms);
  estado.counters["floor_ms"] = mediana(sueloMs);
  estado.counters["ratio"] = mediana(ratios);
}

const QString kCp = QStringLiteral("/bin/cp");

void BM_RegistroProceso(benchmark::State& estado) {
  QTemporaryDir dir;
  const QString original = dir.filePath("Pacientes"), salida = dir.filePath("Ordenado");
  const QString copia1 = dir.filePath("Copia1"), copia2 = dir.filePath("Copia2");
  if (ejecuta({ZEL_SONDA_REGISTRO, "crea", original}) < 0) {
    estado.SkipWithError("the register could not be made");
    return;
  }
  // The register stays as it was made, unsorted, for every run.
  compara(
      estado,
      [&] {
        return ejecuta({ZEL_SONDA_REGISTRO, original, salida});
      },
      [&] {
        const double a = ejecuta({kCp, original, copia1});
        const double b = ejecuta({kCp, copia1, copia2});
        return a < 0 || b < 0 ? -1 : a + b;
      });
}
BENCHMARK(BM_RegistroProceso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ExportacionProceso(benchmark::State& estado) {
  QTemporaryDir dir;
  const QString raiz = dir.filePath("Suite");
  // The first export makes the workbook whose size the floor copies.
  if (ejecuta({ZEL_SONDA_EXPORTACION, "crea", raiz}) < 0 || ejecuta({ZEL_SONDA_EXPORTACION, raiz}) < 0) {
    estado.SkipWithError("the export could not be made");
    return;
  }
  const qint64 tamano = QFileInfo(raiz + "/ExcelFiles/Bench.xls").size();
  const QString relleno = dir.filePath("Relleno"), copia = dir.filePath("Copia");
  {
    QFile f(relleno);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(tamano, 'x')) != tamano) {
      estado.SkipWithError("the floor's file could not be made");
      return;
    }
  }
  compara(
      estado,
      [&] {
        return ejecuta({ZEL_SONDA_EXPORTACION, raiz});
      },
      [&] {
        return ejecuta({kCp, relleno, copia});
      });
  estado.counters["workbook_bytes"] = static_cast<double>(tamano);
}
BENCHMARK(BM_ExportacionProceso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
