// Loading, cleaning, sorting and saving a register of 32,000 patients.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "patients/RegistroPacientes.h"

namespace {

constexpr int kPacientes = 32000;

RegistroPacientes registroGrande() {
  RegistroPacientes r;
  quint32 semilla = 12345;
  for (int i = 0; i < kPacientes; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    QByteArray id = QByteArray::number(semilla % 900000000u + 100000u);
    if (i % 50 == 0) id.insert(2, '.');  // a few IDs for the cleaning pass to mend
    r.AnadePaciente(id, "Paciente " + QByteArray::number(semilla % 7919u) + " de Prueba, Ñ");
  }
  return r;
}

struct Carpeta {
  QTemporaryDir dir;
  QString fichero() const { return dir.path() + "/Pacientes"; }
};

void BM_CargaPacientes(benchmark::State& estado) {
  Carpeta c;
  registroGrande().GrabaPacientes(c.fichero());
  for (auto _ : estado) {
    RegistroPacientes r;
    if (!r.CargaPacientes(c.fichero())) estado.SkipWithError("load failed");
    benchmark::DoNotOptimize(r.NumPacientes);
  }
}

void BM_LimpiaIDs(benchmark::State& estado) {
  const RegistroPacientes original = registroGrande();
  const ReglaID regla;
  for (auto _ : estado) {
    estado.PauseTiming();
    RegistroPacientes r = original;
    estado.ResumeTiming();
    benchmark::DoNotOptimize(r.LimpiaIDs(regla));
  }
}

void BM_OrdenaPorID(benchmark::State& estado) {
  const RegistroPacientes original = registroGrande();
  for (auto _ : estado) {
    estado.PauseTiming();
    RegistroPacientes r = original;
    estado.ResumeTiming();
    r.OrdenaPorID();
  }
}

void BM_OrdenaPorNombre(benchmark::State& estado) {
  const RegistroPacientes original = registroGrande();
  for (auto _ : estado) {
    estado.PauseTiming();
    RegistroPacientes r = original;
    estado.ResumeTiming();
    r.OrdenaPorNombre();
  }
}

void BM_GrabaPacientes(benchmark::State& estado) {
  Carpeta c;
  const RegistroPacientes r = registroGrande();
  for (auto _ : estado)
    if (!r.GrabaPacientes(c.fichero())) estado.SkipWithError("save failed");
}

}  // namespace

// A damaged register whose first item is 50 MB of garbage: the load fails at once, and its
// message quotes only a short part of the item. The peak memory is reported as a counter.
void BM_CargaPacientesConBasura(benchmark::State& estado) {
  Carpeta c;
  {
    QFile f(c.fichero());
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(50'000'000, '\x07'));
  }
  qsizetype largoMensaje = 0;
  for (auto _ : estado) {
    RegistroPacientes r;
    const Resultado x = r.CargaPacientes(c.fichero());
    if (x) estado.SkipWithError("a damaged register loaded");
    largoMensaje = x.mensaje.size();
  }
  struct rusage uso {};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["caracteres_del_mensaje"] = static_cast<double>(largoMensaje);
  estado.counters["memoria_maxima_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_CargaPacientes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CargaPacientesConBasura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimpiaIDs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenaPorID)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenaPorNombre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabaPacientes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
