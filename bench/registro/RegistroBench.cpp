// Loading, cleaning, sorting and saving a register of 32,000 patients; the patient list of
// all of them and a name search over them; a change of ID over seven result folders.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "patients/CambioID.h"
#include "patients/ListaPacientes.h"
#include "patients/RegistroCompartido.h"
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

// The list of every patient: sorted by ID, IDs cut, rows mapped, and a screenful of rows'
// texts (what the list draws).
// Arg 0: the register as loaded (the first listing); 1: already in ID order (every later one).
void BM_ListaTodos(benchmark::State& estado) {
  RegistroPacientes original = registroGrande();
  if (estado.range(0) == 1) original.OrdenaPorID();
  for (auto _ : estado) {
    estado.PauseTiming();
    RegistroPacientes r = original;
    estado.ResumeTiming();
    ListaPacientes l;
    l.MuestraPacientes(r, "");
    for (int f = 0; f < 40; ++f) benchmark::DoNotOptimize(l.TextoFila(r, f));
  }
}

void BM_BuscaNombreParcial(benchmark::State& estado) {
  RegistroPacientes r = registroGrande();
  ListaPacientes l;
  for (auto _ : estado) {
    l.BuscaNombre(r, "PRUEBA");
    benchmark::DoNotOptimize(l.NumFilas);
  }
  estado.counters["filas"] = l.NumFilas;
}

// Seven result folders of 10,000 files each; the patient whose ID changes owns
// `range(0)` files of each folder. Every iteration changes the ID there and back again
// (two changes), each with its register of 32,000 patients written under the lock.
void BM_CambiaID(benchmark::State& estado) {
  const int propios = static_cast<int>(estado.range(0));
  Carpeta c;
  RegistroPacientes r = registroGrande();
  r.AnadePaciente("PX1", "Cambiante");
  r.GrabaPacientes(c.fichero());
  QList<QString> carpetas;
  for (int k = 0; k < 7; ++k) {
    const QString carpeta = c.dir.path() + "/R" + QString::number(k);
    QDir().mkpath(carpeta);
    carpetas << carpeta;
    for (int i = 0; i < 10000; ++i) {
      const QString id = i < propios ? QStringLiteral("PX1") : QStringLiteral("Q%1").arg(i);
      QFile f(carpeta + '/' + id + QStringLiteral("(2024-03-05)%1").arg(i, 6, 10, QChar('0')));
      f.open(QIODevice::WriteOnly);
    }
  }
  RegistroCompartido reg(c.fichero(), DiarioCambios(c.dir.path() + "/Cam", "2024-03-05"));
  reg.CargaPacientes();
  const ReglaID regla;
  for (auto _ : estado) {
    const CambioID ida = CambioID::CambiaID(reg, regla, carpetas, "PX1", "PX2", "");
    const CambioID vuelta = CambioID::CambiaID(reg, regla, carpetas, "PX2", "PX1", "");
    if (ida.estado != CambioID::Estado::Cambiado || vuelta.estado != CambioID::Estado::Cambiado)
      estado.SkipWithError("change failed");
  }
  estado.counters["renombrados"] = 7.0 * propios;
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

BENCHMARK(BM_ListaTodos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscaNombreParcial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CambiaID)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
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
