// One whole drawing of the preview, as a drag of the slider knob makes it at every move:
// the figures laid out and painted into the picture box's image, at the window sizes of a
// 1280 x 720 and a 1920 x 1080 screen, in each colour mode.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/interfaz/Lienzo.h"
#include "platform/interfaz/Twips.h"
#include "preferences/DisenoCampo.h"

namespace {

void BM_DibujaCampo(benchmark::State& estado) {
  const int anchoPx = static_cast<int>(estado.range(0));
  const int altoPx = static_cast<int>(estado.range(1));
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.SinDibujar = false;
  p.ModoAnaglifo = estado.range(2) != 0;
  DisenoCampo::Entradas en;
  en.anchoForm = Twips::desdePixeles(anchoPx);
  en.altoForm = Twips::desdePixeles(altoPx);
  en.izquierdaFrmID = 40;
  en.arribaFrmID = 860;
  en.anchoListaID = 6615;
  en.aditivo = estado.range(2) == 2;
  const double ppt = Twips::pixelesPorTwip();
  int componente = 0;
  for (auto _ : estado) {
    // A knob move changes one component each time, as a drag does.
    p.Prefe[25] = QByteArray::number(componente++ % 256);
    DisenoCampo::Campo campo;
    const auto mide = [&](const QByteArray& t) { return Lienzo::MideTexto(campo.dibujo, t, ppt); };
    DisenoCampo::DibujaCampo(p, en, mide, campo);
    const QImage img = Lienzo::Pinta(
        campo.dibujo, QSize(Twips::aPixeles(campo.lugar.ancho), Twips::aPixeles(campo.lugar.alto)), ppt);
    benchmark::DoNotOptimize(img.constBits());
  }
}

}  // namespace

// Normal, subtractive and additive (merge pen) at both window sizes.
BENCHMARK(BM_DibujaCampo)
    ->ArgNames({"ancho", "alto", "modo"})
    ->ArgsProduct({{1280}, {720}, {0, 1, 2}})
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
