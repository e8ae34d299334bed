// The work of a viewer that grows with the result folder: the listing of 5,000 result
// files, the same files only read whole (what any listing costs at least), and an export
// of 253 rows into a workbook.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Ficheros.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

QByteArray resultado(int i) {
  QByteArray d =
      "\"ZEL Vision\",\"v3.1\",\"2\"\r\n\"Disparidad\"\r\n\"Paciente " + QByteArray::number(i) + "\"\r\n";
  d += "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n40,1,2,3,4,5,6,7,8,9\r\n\"x\",1,2,3,4,5,6,7,8\r\n1,2,3,4,5,6,"
       "7,8,9\r\n";
  d += "0.5,-0.5\r\n3\r\n-2\r\n-1.25\r\n0.5\r\n1\r\n0\r\n";
  return d;
}

void escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(datos);
}

// A suite with its language files and `cuantos` result files in Resultados/Dispar.
struct Suite {
  explicit Suite(int cuantos) {
    const QString r = dir.path() + '/';
    QDir().mkpath(r + "Programas/Exe");
    QDir().mkpath(r + "Resultados/Dispar");
    QDir().mkpath(r + "Pref");
    for (const auto& [nombre, cuenta, prefijo] :
         {std::tuple{"General0", 310, "G"}, std::tuple{"Idioma0", 508, "I"}}) {
      EscritorRegistro e;
      e.entero(cuenta).finRegistro();
      for (int k = 1; k <= cuenta; ++k) e.texto(prefijo + QByteArray::number(k)).finRegistro();
      escribe(r + "Pref/" + nombre, e.datos());
    }
    escribe(r + "Pref/Comunes", "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
    for (int i = 0; i < cuantos; ++i)
      escribe(r + "Resultados/Dispar/P" + QString::number(i) + "(2024-03-05)10h00m", resultado(i));
    visor.CargaCarpetas(r + "Programas/Exe");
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
