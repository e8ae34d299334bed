// The sound layer's player through Qt Multimedia, built as a module that the layer loads
// at the first sound.
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/sonido/ColaMuestras.h"
#include "platform/sonido/OndaPcm.h"
#include "platform/sonido/Pitido.h"
#include "platform/sonido/Reproductor.h"
#include "platform/sonido/SalidaPcm.h"

namespace {

// The stream of the short sounds, and the buffers of both kinds of stream: a short sound
// starts this long after its request, a loop may wait that long for the machine.
constexpr int kMuestreoCorto = 48000;
constexpr int kBufferCortoMs = 150;
constexpr int kBufferBucleMs = 400;
// Decoding time allowed to an open before it counts as failed, and the most a looped file
// keeps decoded (about 25 minutes of CD sound); a longer file loops over that much.
constexpr int kEsperaApertura = 20000;
constexpr qint64 kMaximoDecodificado = 256LL << 20;
// A beep: silence before the tone, which a device may drop as it starts a stream (a null sink
// drops up to some 20 ms), silence after it, the part of that which must have played before
// the device stops, and the time allowed to a device that does not start.
constexpr int kEntradaMs = 40;
constexpr int kColaMs = 100;
constexpr int kMargenMs = 30;
constexpr int kEsperaDispositivoMs = 1500;

QString clave(const QString& alias) { return alias.toLower(); }

qint16 aEntero16(double v) { return static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

// A decoded buffer's samples as 16-bit ones.
void anade(const QAudioBuffer& b, QVector<qint16>& m) {
  const QAudioFormat f = b.format();
  const qsizetype n = b.sampleCount();
  switch (f.sampleFormat()) {
    case QAudioFormat::Int16:
      m.append(QList<qint16>(b.constData<qint16>(), b.constData<qint16>() + n));
      break;
    case QAudioFormat::Int32:
      for (qsizetype i = 0; i < n; ++i) m.append(static_cast<qint16>(b.constData<qint32>()[i] >> 16));
      break;
    case QAudioFormat::Float:
      for (qsizetype i = 0; i < n; ++i) m.append(aEntero16(b.constData<float>()[i]));
      break;
    case QAudioFormat::UInt8:
      for (qsizetype i = 0; i < n; ++i) m.append(static_cast<qint16>((b.constData<quint8>()[i] - 128) << 8));
      break;
    default:
      break;
  }
}

// A WAV file by our own reader; any other kind through the platform's decoder, waiting for
// it without taking input. Nothing when it cannot be decoded.
std::shared_ptr<const OndaPcm> decodifica(const QString& ruta, bool soloWav) {
  QFile f(ruta);
  if (f.open(QIODevice::ReadOnly)) {
    if (auto o = OndaPcm::LeeWav(f.readAll())) return std::make_shared<const OndaPcm>(std::move(*o));
  }
  if (soloWav) return nullptr;
  auto o = std::make_shared<OndaPcm>();
  QAudioDecoder d;
  d.setSource(QUrl::fromLocalFile(ruta));
  QEventLoop bucle;
  bool fallo = false;
  QObject::connect(&d, &QAudioDecoder::bufferReady, &bucle, [&] {
    const QAudioBuffer b = d.read();
    if (!b.isValid()) return;
    if (o->canales == 0) {
      o->muestreo = b.format().sampleRate();
      o->canales = b.format().channelCount();
    }
    if (b.format().sampleRate() != o->muestreo || b.format().channelCount() != o->canales) return;
    anade(b, o->muestras);
    if (o->muestras.size() * qint64(sizeof(qint16)) >= kMaximoDecodificado) {
      d.stop();
      bucle.quit();
    }
  });
  QObject::connect(&d, &QAudioDecoder::finished, &bucle, &QEventLoop::quit);
  QObject::connect(&d, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &bucle, [&] {
    fallo = true;
    bucle.quit();
  });
  QTimer::singleShot(kEsperaApertura, &bucle, &QEventLoop::quit);
  d.start();
  bucle.exec(QEventLoop::ExcludeUserInputEvents);
  d.stop();
  if ((fallo && o->vacia()) || o->vacia()) return nullptr;
  return o;
}

// A decoded sound played on a stream of its own, once or again and again without a pause.
class Bucle {
 public:
  Bucle(std::shared_ptr<const OndaPcm> onda, bool repite)
      : onda_(std::move(onda)),
        repite_(repite),
        salida_(onda_->muestreo, onda_->canales, kBufferBucleMs,
                [this](qint16* d, qint64 frames, qint64) { llena(d, frames); }) {}
  void ponVolumen(float v) { salida_.ponVolumen(v); }

 private:
  void llena(qint16* d, qint64 frames) {
    const int c = onda_->canales;
    const qint64 total = onda_->frames();
    while (frames > 0) {
      if (pos_ >= total) {
        if (!repite_) {
          std::fill(d, d + frames * c, qint16(0));
          return;
        }
        pos_ = 0;
      }
      const qint64 n = std::min(frames, total - pos_);
      std::copy_n(onda_->muestras.constData() + pos_ * c, n * c, d);
      d += n * c;
      frames -= n;
      pos_ += n;
    }
  }

  std::shared_ptr<const OndaPcm> onda_;
  bool repite_;
  qint64 pos_ = 0;
  SalidaPcm salida_;
};

class ReproductorMultimedia : public Reproductor {
 public:
  void prepara(const QStringList& rutas) override {
    salidaCorta();
    for (const QString& r : rutas) muestra(r);
  }

  void reproduce(const QString& rutaWav, qint64 instante) override {
    std::shared_ptr<const OndaPcm> m = muestra(rutaWav);
    if (!m) return;
    salidaCorta();
    cola_.pide(std::move(m), instante);
  }

  void reproduceEnBucle(const QString& rutaWav) override {
    paraBucle();
    if (auto o = decodifica(rutaWav, true)) bucle_ = std::make_unique<Bucle>(std::move(o), true);
  }

  void paraBucle() override { bucle_.reset(); }

  void pita(const QByteArray& muestras, int ms) override {
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull()) return;
    QAudioFormat f;
    f.setSampleRate(Pitido::kMuestreo);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    if (!salida.isFormatSupported(f)) return;
    QAudioSink sumidero(salida, f);
    // Silence before the tone, so that what the device drops as the stream starts is not the
    // tone's beginning; and a tail of silence: the device is stopped only once the tone has
    // been played out, and whatever it still holds then is silent.
    auto silencio = [](int ms) { return QByteArray(2 * Pitido::kMuestreo * ms / 1000, '\0'); };
    QBuffer datos;
    datos.setData(silencio(kEntradaMs) + muestras + silencio(kColaMs));
    datos.open(QIODevice::ReadOnly);
    sumidero.start(&datos);
    // The device counts what it has played; the tone has sounded when that passes its end.
    const qint64 sonado = (static_cast<qint64>(kEntradaMs) + ms + kMargenMs) * 1000;
    auto acabado = [&] {
      return sumidero.state() == QAudio::StoppedState || sumidero.processedUSecs() >= sonado;
    };
    QEventLoop bucle;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, &bucle, [&] {
      if (acabado()) bucle.quit();
    });
    vigia.start();
    QTimer::singleShot(ms + kEsperaDispositivoMs, &bucle, &QEventLoop::quit);
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
    sumidero.stop();
  }

  int ejecuta(const ComandoMultimedia& c) override {
    using V = ComandoMultimedia::Verbo;
    if (c.verbo == V::Abre) return abre(c);
    if (c.verbo == V::Cierra && c.todos) {
      dispositivos_.clear();
      return kHecho;
    }
    const auto i = dispositivos_.find(clave(c.alias));
    if (i == dispositivos_.end()) return kDispositivoDesconocido;
    Dispositivo& d = i.value();
    switch (c.verbo) {
      case V::Reproduce:
        d.bucle = std::make_shared<Bucle>(d.onda, c.repite);
        d.bucle->ponVolumen(d.volumen);
        break;
      case V::Volumen:
        d.volumen = static_cast<float>(c.volumen) / 1000.0f;
        if (d.bucle) d.bucle->ponVolumen(d.volumen);
        break;
      case V::Cierra:
        dispositivos_.erase(i);
        break;
      default:
        break;
    }
    return kHecho;
  }

 private:
  struct Dispositivo {
    std::shared_ptr<const OndaPcm> onda;
    std::shared_ptr<Bucle> bucle;
    float volumen = 1.0f;
  };

  int abre(const ComandoMultimedia& c) {
    if (dispositivos_.contains(clave(c.alias))) return kAliasRepetido;
    std::shared_ptr<const OndaPcm> o = decodifica(c.fichero, false);
    if (!o) return kNoSePuedeCargar;
    dispositivos_.insert(clave(c.alias), {std::move(o), nullptr, 1.0f});
    return kHecho;
  }

  void salidaCorta() {
    if (!corta_)
      corta_ = std::make_unique<SalidaPcm>(kMuestreoCorto, 1, kBufferCortoMs,
                                           [this](qint16* d, qint64 n, qint64 t) { cola_.llena(d, n, t); });
  }

  // A short file decoded once, at the stream's rate, kept for the run.
  std::shared_ptr<const OndaPcm> muestra(const QString& ruta) {
    auto i = muestras_.find(ruta);
    if (i != muestras_.end()) return i.value();
    std::shared_ptr<const OndaPcm> o = decodifica(ruta, true);
    if (o) o = std::make_shared<const OndaPcm>(o->convertida(kMuestreoCorto, 1));
    muestras_.insert(ruta, o);
    return o;
  }

  ColaMuestras cola_{kMuestreoCorto};
  std::unique_ptr<SalidaPcm> corta_;
  QHash<QString, std::shared_ptr<const OndaPcm>> muestras_;
  QHash<QString, Dispositivo> dispositivos_;
  std::unique_ptr<Bucle> bucle_;
};

}  // namespace

extern "C" Q_DECL_EXPORT Reproductor* zel_reproductor_multimedia() {
  // Never destroyed: sounds may still be playing while the process ends.
  static Reproductor* r = new ReproductorMultimedia();
  return r;
}
