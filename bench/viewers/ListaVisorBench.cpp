// A viewer's list of 5,000 result lines from its filling to its first paint: Quintar's own
// window on the offscreen platform, its list refilled with the lines of a listing, as the
// window refills it, and painted at once. With uniform rows, as the window makes the list,
// one row's size serves all; without them the list measures every row one by one first,
// as it did before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "SuiteDispar.h"
#include "platform/fuentes/FuentesSuite.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "viewers/common/FormVisor.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

constexpr int kFilas = 5000;

// The window shown on a suite of kFilas results, once its start-up stage has listed them.
struct VentanaListada {
  VentanaListada() {
    SuiteDispar::crea(dir.path(), kFilas);
    ventana = std::make_unique<VentanaVisor<ModeloQuintar, LibroQuintar>>(dir.path() + "/Programas/Exe");
    ventana->resize(1280, 960);
    ventana->show();
    lista = ventana->findChild<QListWidget*>(QStringLiteral("Listado"));
    QElapsedTimer t;
    t.start();
    while (lista && lista->count() < kFilas && t.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; lista && i < lista->count(); ++i) lineas.append(lista->item(i)->text());
  }
  QTemporaryDir dir;
  std::unique_ptr<FormVisor> ventana;
  QListWidget* lista = nullptr;
  QStringList lineas;
};

std::unique_ptr<VentanaListada> gVentana;
int gMensajes = 0;

void BM_ListaVisor5000(benchmark::State& estado) {
  if (!gVentana) gVentana = std::make_unique<VentanaListada>();
  QListWidget* l = gVentana->lista;
  if (!l || gVentana->lineas.size() < kFilas || gMensajes > 0) {
    estado.SkipWithError("the viewer did not list its results");
    return;
  }
  l->setUniformItemSizes(estado.range(0) != 0);
  for (auto _ : estado) {
    l->clear();
    l->addItems(gVentana->lineas);
    // What the event loop then does: the list's pending layout of its rows, and the paint.
    l->doItemsLayout();
    l->viewport()->repaint();
  }
  l->setUniformItemSizes(true);
  estado.SetItemsProcessed(estado.iterations() * gVentana->lineas.size());
}
BENCHMARK(BM_ListaVisor5000)->ArgName("uniformes")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FuentesSuite::CargaFuentes();
  // A message box would wait for a click that never comes: it is answered and counted.
  CuadroMensaje::fijaRespondedor([](const QString&) {
    ++gMensajes;
    return CuadroMensaje::Respuesta::Aceptar;
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gVentana.reset();
  return 0;
}
