// ZEL_Test's start as a whole process, from its start until the first frame of the menu,
// against a floor in the same run, alternating; and the resident memory of both at that
// frame, as medians over the starts. The floors: an empty maximised Qt window, and a window
// that fills the screen and draws one line of text (which pays the font set-up too). The
// suite is installed from this build into a temporary folder and started once before
// measuring, so that the measured starts are not first runs; a second suite holds a
// register of 32,000 patients.
//
// Run it on the screen it is meant for (xvfb-run, or a desktop); without a display it uses
// the offscreen platform.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Medida {
  double ms = 0;
  double MiB = 0;
};

// Starts the program with the probe preloaded and waits for its line; the process ends
// itself right after writing it.
bool mide(const QString& programa, const char* objeto, Medida& m) {
  int tubo[2];
  if (pipe2(tubo, O_CLOEXEC) != 0) return false;
  std::vector<QByteArray> entorno;
  for (char** e = environ; *e; ++e) {
    const QByteArray v(*e);
    if (!v.startsWith("LD_PRELOAD=") && !v.startsWith("ZEL_SONDA_")) entorno.push_back(v);
  }
  entorno.push_back("LD_PRELOAD=" ZEL_SONDA);
  entorno.push_back(QByteArray("ZEL_SONDA_OBJETO=") + objeto);
  entorno.push_back("ZEL_SONDA_FD=" + QByteArray::number(tubo[1]));
  std::vector<char*> envp;
  for (QByteArray& v : entorno) envp.push_back(v.data());
  envp.push_back(nullptr);
  QByteArray ruta = programa.toLocal8Bit();
  char* argv[] = {ruta.data(), nullptr};

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  // The probe's descriptor stays open in the child; every other one closes at exec.
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], tubo[1]);
  QElapsedTimer reloj;
  reloj.start();
  pid_t pid = 0;
  const int r = posix_spawn(&pid, ruta.constData(), &acciones, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  close(tubo[1]);
  if (r != 0) {
    close(tubo[0]);
    return false;
  }
  QByteArray linea;
  char c = 0;
  while (read(tubo[0], &c, 1) == 1 && c != '\n') linea += c;
  m.ms = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
  close(tubo[0]);
  int estado = 0;
  waitpid(pid, &estado, 0);
  if (!linea.startsWith("SONDA ")) {
    fprintf(stderr, "%s: no first frame (status %d)\n", ruta.constData(), estado);
    return false;
  }
  m.MiB = linea.mid(6).toDouble() / 1024.0;
  return true;
}

// A display server under load now and then refuses a connection that follows the end of
// another client at once; such a start never reaches its frame and is made again.
bool mideConReintento(const QString& programa, const char* objeto, Medida& m) {
  for (int intento = 0; intento < 3; ++intento)
    if (mide(programa, objeto, m)) return true;
  return false;
}

struct Suite {
  QTemporaryDir dir;
  bool lista = false;
  QString error;

  explicit Suite(int pacientes) {
    const int r = QProcess::execute(QStringLiteral(ZEL_CMAKE),
                                    {"--install", QStringLiteral(ZEL_BINARIOS), "--prefix", dir.path()});
    if (r != 0) {
      error = "the suite could not be installed";
      return;
    }
    // The first run writes its files; the measured starts are ordinary ones.
    Medida m;
    lista = mideConReintento(programa(), "FrmMenu", m);
    if (!lista) {
      error = "ZEL_Test did not reach the menu";
      return;
    }
    if (pacientes == 0) return;
    // The register written over the first run's; the next start cleans and sorts it once.
    lista = QProcess::execute(QStringLiteral(ZEL_SONDA_REGISTRO),
                              {"crea", dir.path() + "/Resul/Pacientes"}) == 0 &&
            mideConReintento(programa(), "FrmMenu", m);
    if (!lista) error = "the register could not be written, or ZEL_Test did not reach the menu with it";
  }
  QString programa() const { return dir.path() + "/ZEL_Test"; }
};

Suite& suite() {
  static Suite s(0);
  return s;
}

Suite& suiteConRegistro() {
  static Suite s(32000);
  return s;
}

void mideContraSuelo(benchmark::State& estado, Suite& s, const QString& programaSuelo,
                     const char* objetoSuelo) {
  if (!s.lista) {
    estado.SkipWithError(s.error.toStdString().c_str());
    return;
  }
  std::vector<double> sueloMs, zelMs, ratios, sueloMiB, MiB, ratiosMiB;
  for (auto _ : estado) {
    Medida suelo, zel;
    if (!mideConReintento(programaSuelo, objetoSuelo, suelo) ||
        !mideConReintento(s.programa(), "FrmMenu", zel)) {
      estado.SkipWithError("a start did not reach its first frame");
      return;
    }
    estado.SetIterationTime(zel.ms / 1000.0);
    sueloMs.push_back(suelo.ms);
    zelMs.push_back(zel.ms);
    ratios.push_back(zel.ms / suelo.ms);
    sueloMiB.push_back(suelo.MiB);
    MiB.push_back(zel.MiB);
    ratiosMiB.push_back(zel.MiB / suelo.MiB);
  }
  // Medians: a start now and then waits for a busy machine.
  estado.counters["median_ms"] = mediana(zelMs);
  estado.counters["floor_ms"] = mediana(sueloMs);
  estado.counters["ratio"] = mediana(ratios);
  estado.counters["MiB"] = mediana(MiB);
  estado.counters["floor_MiB"] = mediana(sueloMiB);
  estado.counters["MiB_ratio"] = mediana(ratiosMiB);
}

void BM_ArranqueHastaMenu(benchmark::State& estado) {
  mideContraSuelo(estado, suite(), QStringLiteral(ZEL_VENTANA_VACIA), "VentanaVacia");
}

void BM_ArranqueContraTexto(benchmark::State& estado) {
  mideContraSuelo(estado, suite(), QStringLiteral(ZEL_VENTANA_TEXTO), "VentanaTexto");
}

void BM_ArranqueCon32000Pacientes(benchmark::State& estado) {
  mideContraSuelo(estado, suiteConRegistro(), QStringLiteral(ZEL_VENTANA_VACIA), "VentanaVacia");
}

}  // namespace

BENCHMARK(BM_ArranqueHastaMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ArranqueContraTexto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ArranqueCon32000Pacientes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
