// Loading, cleaning, sorting and saving a register of 32,000 patients.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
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

BENCHMARK(BM_CargaPacientes)->Unit(benchmark::kMillisecond);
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
