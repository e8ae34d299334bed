// The sounds of the preferences screen through the real sound path: a PulseAudio server of
// the test's own with a null sink, its monitor recorded while the examiner's clicks start the
// metronome or a binaural sound, and the recording measured: every tick there, whole and on
// time, and a looped binaural sound without a gap, also while the machine is kept busy.
// Skipped where PulseAudio's programs are missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "VentanaPrueba.h"
#include "platform/Numeros.h"
#include "platform/sonido/Sonido.h"

namespace {

constexpr int kMuestreo = 48000;
constexpr int kCanales = 2;

// A PulseAudio server with a stereo null sink on a socket of its own, and the recording of
// its monitor.
class ServidorSonido {
 public:
  bool arranca() {
    for (const char* p : {"pulseaudio", "parec"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty()) return false;
    const QString d = dir_.path();
    qputenv("XDG_RUNTIME_DIR", d.toLocal8Bit());
    qputenv("HOME", d.toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + d + "/sock").toLocal8Bit());
    pa_.setProgram("pulseaudio");
    pa_.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                      "--log-target=file:" + d + "/pa.log", "-L",
                      QStringLiteral("module-null-sink sink_name=nula rate=%1 channels=%2 format=s16le")
                          .arg(kMuestreo)
                          .arg(kCanales),
                      "-L", "module-native-protocol-unix socket=" + d + "/sock auth-anonymous=1"});
    pa_.start();
    if (!pa_.waitForStarted()) return false;
    return espera([&] { return QFile::exists(d + "/sock"); }, 5000);
  }
  ~ServidorSonido() {
    paraGrabacion();
    pa_.kill();
    pa_.waitForFinished();
  }
  void graba() {
    rec_.setProgram("parec");
    rec_.setArguments({"-d", "nula.monitor", "--format=s16le", QStringLiteral("--rate=%1").arg(kMuestreo),
                       QStringLiteral("--channels=%1").arg(kCanales), "--raw", "--latency-msec=20"});
    rec_.setStandardOutputFile(dir_.path() + "/rec.raw");
    rec_.start();
    ASSERT_TRUE(rec_.waitForStarted());
  }
  // What was recorded, one list of samples per channel.
  std::vector<std::vector<int>> paraGrabacion() {
    std::vector<std::vector<int>> v(kCanales);
    if (rec_.state() == QProcess::NotRunning) return v;
    rec_.terminate();
    rec_.waitForFinished();
    QFile f(dir_.path() + "/rec.raw");
    if (!f.open(QIODevice::ReadOnly)) return v;
    const QByteArray b = f.readAll();
    for (qsizetype i = 0; i + 2 * kCanales <= b.size(); i += 2 * kCanales)
      for (int c = 0; c < kCanales; ++c) v[c].push_back(qFromLittleEndian<qint16>(b.constData() + i + 2 * c));
    return v;
  }

 private:
  QTemporaryDir dir_;
  QProcess pa_;
  QProcess rec_;
};

// Every core kept busy while alive.
class Carga {
 public:
  explicit Carga(bool activa) {
    if (!activa) return;
    for (int i = 0; i < QThread::idealThreadCount(); ++i) {
      auto p = std::make_unique<QProcess>();
      p->start("sh", {"-c", "while :; do :; done"});
      p->waitForStarted();
      procesos_.push_back(std::move(p));
    }
  }
  ~Carga() {
    for (auto& p : procesos_) {
      p->kill();
      p->waitForFinished();
    }
  }

 private:
  std::vector<std::unique_ptr<QProcess>> procesos_;
};

struct Golpe {
  double inicioMs, largoMs;
};

// The ticks of a recording: runs of sound above a faint threshold, joined across gaps
// shorter than 3 ms.
std::vector<Golpe> golpes(const std::vector<int>& v) {
  constexpr int kUmbral = 32;
  const size_t hueco = kMuestreo * 3 / 1000;
  std::vector<Golpe> g;
  size_t i = 0;
  while (i < v.size()) {
    if (std::abs(v[i]) <= kUmbral) {
      ++i;
      continue;
    }
    size_t ultimo = i, j = i;
    while (j < v.size() && j - ultimo < hueco) {
      if (std::abs(v[j]) > kUmbral) ultimo = j;
      ++j;
    }
    g.push_back({i * 1000.0 / kMuestreo, (ultimo + 1 - i) * 1000.0 / kMuestreo});
    i = j;
  }
  return g;
}

// The first sample above the threshold, and the longest run of 5 ms windows without sound
// in the `ms` after it.
struct Continuidad {
  double inicioMs = -1;
  double silencioMasLargoMs = 0;
  double sonadoMs = 0;
};
Continuidad continuidad(const std::vector<int>& v, double ms) {
  constexpr int kUmbral = 300;
  Continuidad c;
  const auto primera = std::find_if(v.begin(), v.end(), [](int x) { return std::abs(x) > kUmbral; });
  if (primera == v.end()) return c;
  const size_t inicio = static_cast<size_t>(primera - v.begin());
  c.inicioMs = inicio * 1000.0 / kMuestreo;
  const size_t ventana = kMuestreo * 5 / 1000;
  const size_t fin = std::min(v.size(), inicio + static_cast<size_t>(ms * kMuestreo / 1000));
  double silencio = 0;
  for (size_t a = inicio; a + ventana <= fin; a += ventana) {
    const bool suena =
        std::any_of(v.begin() + a, v.begin() + a + ventana, [](int x) { return std::abs(x) > kUmbral; });
    silencio = suena ? 0 : silencio + 5;
    c.silencioMasLargoMs = std::max(c.silencioMasLargoMs, silencio);
    c.sonadoMs = (a + ventana - inicio) * 1000.0 / kMuestreo;
  }
  return c;
}

// One second of a binaural tone, 200 Hz on the left and 210 Hz on the right, whole cycles.
QByteArray wavBinaural() {
  constexpr int muestreo = 22050;
  QByteArray datos;
  for (int i = 0; i < muestreo; ++i)
    for (double f : {200.0, 210.0}) {
      const auto m =
          static_cast<qint16>(std::lround(0.45 * 32767 * std::sin(2 * std::numbers::pi * f * i / muestreo)));
      char b[2];
      qToLittleEndian(m, b);
      datos.append(b, 2);
    }
  QByteArray w = "RIFF";
  auto u32 = [&](quint32 x) {
    char b[4];
    qToLittleEndian(x, b);
    w.append(b, 4);
  };
  auto u16 = [&](quint16 x) {
    char b[2];
    qToLittleEndian(x, b);
    w.append(b, 2);
  };
  u32(36 + datos.size());
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(2);
  u32(muestreo);
  u32(muestreo * 4);
  u16(4);
  u16(16);
  w += "data";
  u32(datos.size());
  return w + datos;
}

class SonidoRealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!servidor.arranca()) GTEST_SKIP() << "Sin PulseAudio: no se puede probar el sonido real";
    Numeros::fijaSeparadorMaquina('.');
    v = std::make_unique<VentanaPrueba>();
    // The window's sounds reach the device.
    Sonido::quitaOyente();
    v->escribePreferencias();
    v->s.creaCarpeta("Programas/Sonidos");
    for (const char* n : {"Metro1.wav", "Metro2.wav", "Plop.wav"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_CARPETA_SONIDOS "/") + n,
                              v->s.ruta(QStringLiteral("Programas/Sonidos/") + n)));
    v->s.escribe("Binaural/Tono.wav", wavBinaural());
    v->arranca();
    v->clic("CmdMenu(1)");
    v->teclea("Clave(0)", "1234");
    ASSERT_TRUE(v->hijo("FrmPrefe")->isVisible());
  }
  void TearDown() override {
    v.reset();
    Numeros::usaSeparadorDelSistema();
  }

  // The metronome at `pulsos` started from its button, recorded for `segundos`.
  void mideMetronomo(int pulsos, bool ocupada) {
    SCOPED_TRACE(
        QStringLiteral("%1 pulsos, %2").arg(pulsos).arg(ocupada ? "ocupada" : "libre").toStdString());
    if (!v->hijo("FrmSonidos")->isVisible()) v->clic("CmdMetro");
    // The rate typed over the box's text and taken with Enter, as the examiner does.
    v->clic("Soni(0)");
    v->tecla("Soni(0)", Qt::Key_End);
    for (int i = 0; i < 8; ++i) v->tecla("Soni(0)", Qt::Key_Backspace);
    v->teclea("Soni(0)", QString::number(pulsos));
    v->tecla("Soni(0)", Qt::Key_Return);
    ASSERT_EQ(v->hijo<QLineEdit>("Soni(0)")->text(), QString::number(pulsos));
    Carga carga(ocupada);
    // The recording's own stream takes a moment to start on a null sink.
    servidor.graba();
    QTest::qWait(2500);
    v->clic("CmdMetronomo");
    const int intervalo = 60000 / pulsos;
    const int esperados = 10000 / intervalo;
    QTest::qWait(10000 + intervalo / 2);
    v->clic("CmdMetronomo");
    QTest::qWait(2500);
    const std::vector<Golpe> g = golpes(servidor.paraGrabacion()[0]);
    double minLargo = 1e9, minIntervalo = 1e9, maxIntervalo = 0;
    for (size_t k = 0; k < g.size(); ++k) {
      minLargo = std::min(minLargo, g[k].largoMs);
      EXPECT_GE(g[k].largoMs, 50) << "golpe " << k;
      if (k == 0) continue;
      const double d = g[k].inicioMs - g[k - 1].inicioMs;
      minIntervalo = std::min(minIntervalo, d);
      maxIntervalo = std::max(maxIntervalo, d);
      EXPECT_NEAR(d, intervalo, 20) << "entre los golpes " << k - 1 << " y " << k;
    }
    EXPECT_EQ(g.size(), static_cast<size_t>(esperados));
    std::printf(
        "[cifras] %d pulsos/min, %s: %zu golpes de %d; largo mínimo %.1f ms; intervalos %.1f a %.1f ms "
        "(%d)\n",
        pulsos, ocupada ? "máquina ocupada" : "máquina libre", g.size(), esperados, minLargo, minIntervalo,
        maxIntervalo, intervalo);
  }

  // The binaural sound chosen from its list, recorded for 12 s, then stopped.
  void mideBinaural(bool ocupada) {
    SCOPED_TRACE(ocupada ? "ocupada" : "libre");
    Carga carga(ocupada);
    servidor.graba();
    QTest::qWait(2500);
    auto* lista = v->hijo<QListWidget>("Binaurales");
    // The stop of an earlier sound left the list open.
    if (!lista->isVisible()) v->clic("CmdBinaural");
    EXPECT_TRUE(lista->isVisible());
    ASSERT_EQ(lista->count(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    QTest::qWait(12000);
    v->clic("CmdBinaural");
    EXPECT_TRUE(lista->isVisible()) << "the stop shows the list";
    QTest::qWait(3000);
    const std::vector<std::vector<int>> m = servidor.paraGrabacion();
    for (int canal = 0; canal < kCanales; ++canal) {
      const Continuidad c = continuidad(m[canal], 10000);
      ASSERT_GE(c.inicioMs, 0) << "canal " << canal << ": no sonó";
      EXPECT_GE(c.sonadoMs, 9990) << "canal " << canal;
      EXPECT_LT(c.silencioMasLargoMs, 5) << "canal " << canal;
      // Stopped by the button: the recording ends in silence.
      const auto ultimo = std::find_if(m[canal].rbegin(), m[canal].rend(), [](int x) { return x != 0; });
      const double silencioFinal = (ultimo - m[canal].rbegin()) * 1000.0 / kMuestreo;
      std::printf("[cifras] grabados %.0f ms, silencio final %.0f ms\n", m[canal].size() * 1000.0 / kMuestreo,
                  silencioFinal);
      EXPECT_GE(silencioFinal, 500) << "canal " << canal << ": sigue sonando tras pararlo";
      std::printf(
          "[cifras] binaural de 1 s, %s, canal %d: sonó desde %.0f ms, %.0f ms seguidos medidos, "
          "hueco más largo %.0f ms\n",
          ocupada ? "máquina ocupada" : "máquina libre", canal, c.inicioMs, c.sonadoMs, c.silencioMasLargoMs);
    }
  }

  ServidorSonido servidor;
  std::unique_ptr<VentanaPrueba> v;
};

}  // namespace

TEST_F(SonidoRealTest, MetronomoCompletoYATiempo) {
  for (bool ocupada : {false, true})
    for (int pulsos : {60, 120}) mideMetronomo(pulsos, ocupada);
}

TEST_F(SonidoRealTest, BinauralEnBucleSinHuecos) {
  for (bool ocupada : {false, true}) mideBinaural(ocupada);
}
