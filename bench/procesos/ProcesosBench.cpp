// The suite's work that grows with its data, each as a whole process against its floor, in
// the same run, pair by pair:
// - a register of 32,000 patients loaded, cleaned, sorted by ID and saved, against `cp` of
//   the file twice (once for the load, once for the save);
// - an export of 253 results to a workbook, from the viewer's start, against `cp` of a file
//   of the workbook's size; `above_empty_ratio` is the export less an empty Qt Core program,
//   against the same `cp`;
// - the same rows converted by LibreOffice from comma-separated values to a workbook, when
//   LibreOffice is installed (`soffice` on the path), against the export;
// - a viewer's listing of 5,000 results, from its start, against a C program that opens,
//   reads and closes the same files;
// - the sessions of one patient over seven folders of 10,000 results, against `ls -f` of the
//   seven folders.
// Figures are medians over the iterations; `ratio` is the median of the pairs' ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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
  // Nothing the programs write is kept: the floors' listings would otherwise fill the log.
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  const int fallo = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (fallo != 0) return -1;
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
  std::vector<double> ms, sueloMs, vacioMs, ratios, encima;
  for (auto _ : estado) {
    const double s = ejecuta({kCp, relleno, copia});
    const double v = ejecuta({ZEL_QT_VACIO});
    const double p = ejecuta({ZEL_SONDA_EXPORTACION, raiz});
    if (s < 0 || v < 0 || p < 0) {
      estado.SkipWithError("a process failed");
      return;
    }
    estado.SetIterationTime(p / 1000.0);
    ms.push_back(p);
    sueloMs.push_back(s);
    vacioMs.push_back(v);
    ratios.push_back(p / s);
    encima.push_back((p - v) / s);
  }
  estado.counters["median_ms"] = mediana(ms);
  estado.counters["floor_ms"] = mediana(sueloMs);
  estado.counters["empty_qt_ms"] = mediana(vacioMs);
  estado.counters["ratio"] = mediana(ratios);
  estado.counters["above_empty_ratio"] = mediana(encima);
  estado.counters["workbook_bytes"] = static_cast<double>(tamano);
}
BENCHMARK(BM_ExportacionProceso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// LibreOffice's conversion of the same rows takes seconds: a few pairs, the slowest one told.
void BM_ExportacionContraLibreOffice(benchmark::State& estado) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) {
    estado.SkipWithError("LibreOffice (soffice) is not installed");
    return;
  }
  QTemporaryDir dir;
  const QString raiz = dir.filePath("Suite"), csv = dir.filePath("Bench.csv"), salida = dir.filePath("Xls");
  // Its own profile folder, made by the first run, which is not counted.
  const QString perfil = "-env:UserInstallation=file://" + dir.filePath("Perfil");
  const QStringList convierte = {soffice, perfil,     "--headless", "--convert-to",
                                 "xls",   "--outdir", salida,       csv};
  if (ejecuta({ZEL_SONDA_EXPORTACION, "crea", raiz}) < 0 ||
      ejecuta({ZEL_SONDA_EXPORTACION, "csv", raiz, csv}) < 0 || ejecuta(convierte) < 0 ||
      !QFileInfo::exists(salida + "/Bench.xls")) {
    estado.SkipWithError("the rows could not be converted");
    return;
  }
  std::vector<double> ratios;
  for (auto _ : estado) {
    const double o = ejecuta(convierte);
    const double p = ejecuta({ZEL_SONDA_EXPORTACION, raiz});
    if (o < 0 || p < 0) {
      estado.SkipWithError("a process failed");
      return;
    }
    estado.SetIterationTime(o / 1000.0);
    ratios.push_back(o / p);
  }
  estado.counters["times_faster"] = mediana(ratios);
  estado.counters["slowest_pair"] = *std::min_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_ExportacionContraLibreOffice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_ListadoProceso(benchmark::State& estado) {
  QTemporaryDir dir;
  const QString raiz = dir.filePath("Suite");
  if (ejecuta({ZEL_SONDA_LISTADO, "crea", raiz, "5000"}) < 0) {
    estado.SkipWithError("the results could not be made");
    return;
  }
  compara(
      estado,
      [&] {
        return ejecuta({ZEL_SONDA_LISTADO, raiz});
      },
      [&] {
        return ejecuta({ZEL_LEE_FICHEROS, raiz + "/Resultados/Dispar"});
      });
}
BENCHMARK(BM_ListadoProceso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_SesionesProceso(benchmark::State& estado) {
  QTemporaryDir dir;
  if (ejecuta({ZEL_SONDA_SESIONES, "crea", dir.path()}) < 0) {
    estado.SkipWithError("the result folders could not be made");
    return;
  }
  QStringList ls = {QStringLiteral("/bin/ls"), QStringLiteral("-f")};
  for (const QString& c : QDir(dir.filePath("Resultados")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    ls.append(dir.filePath("Resultados/" + c));
  compara(
      estado,
      [&] {
        return ejecuta({ZEL_SONDA_SESIONES, dir.path(), "P137"});
      },
      [&] { return ejecuta(ls); });
}
BENCHMARK(BM_SesionesProceso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
