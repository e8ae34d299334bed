// The sound layer's player through Qt Multimedia, built as a module that the layer loads
// at the first sound.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QHash>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/sonido/Pitido.h"
#include "platform/sonido/Reproductor.h"

namespace {

// Media load time allowed to an open before it counts as failed.
constexpr int kEsperaApertura = 3000;
// A beep: silence after the tone, the part of it that must have played before the device
// stops, and the time allowed to a device that does not start.
constexpr int kColaMs = 100;
constexpr int kMargenMs = 30;
constexpr int kEsperaDispositivoMs = 1500;

// Waits, taking no input, until `hecho` says so or the time runs out.
template <typename Senal, typename Objeto, typename F>
void espera(Objeto* o, Senal senal, F hecho, int ms) {
  if (hecho()) return;
  QEventLoop bucle;
  QObject::connect(o, senal, &bucle, [&] {
    if (hecho()) bucle.quit();
  });
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec(QEventLoop::ExcludeUserInputEvents);
}

QString clave(const QString& alias) { return alias.toLower(); }

class ReproductorMultimedia : public Reproductor {
 public:
  void reproduce(const QString& rutaWav) override {
    QSoundEffect* e = efecto(rutaWav);
    e->stop();
    e->setLoopCount(1);
    e->play();
  }

  void reproduceEnBucle(const QString& rutaWav) override {
    paraBucle();
    bucle_ = efecto(rutaWav);
    bucle_->setLoopCount(QSoundEffect::Infinite);
    bucle_->play();
  }

  void paraBucle() override {
    if (bucle_) bucle_->stop();
    bucle_ = nullptr;
  }

  void pita(const QByteArray& muestras, int ms) override {
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    if (salida.isNull()) return;
    QAudioFormat f;
    f.setSampleRate(Pitido::kMuestreo);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    if (!salida.isFormatSupported(f)) return;
    QAudioSink sumidero(salida, f);
    // A tail of silence: the device is stopped only once the tone has been played out, and
    // whatever it still holds then is silent.
    QBuffer datos;
    datos.setData(muestras + QByteArray(2 * Pitido::kMuestreo * kColaMs / 1000, '\0'));
    datos.open(QIODevice::ReadOnly);
    sumidero.start(&datos);
    // The device counts what it has played; the tone has sounded when that passes its length.
    const qint64 sonado = (static_cast<qint64>(ms) + kMargenMs) * 1000;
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
      for (Dispositivo& d : dispositivos_) cierra(d);
      dispositivos_.clear();
      return kHecho;
    }
    const auto i = dispositivos_.find(clave(c.alias));
    if (i == dispositivos_.end()) return kDispositivoDesconocido;
    switch (c.verbo) {
      case V::Reproduce:
        i->reproductor->setLoops(c.repite ? QMediaPlayer::Infinite : 1);
        i->reproductor->play();
        break;
      case V::Volumen:
        i->salida->setVolume(c.volumen / 1000.0f);
        break;
      case V::Cierra:
        cierra(*i);
        dispositivos_.erase(i);
        break;
      default:
        break;
    }
    return kHecho;
  }

 private:
  struct Dispositivo {
    QMediaPlayer* reproductor = nullptr;
    QAudioOutput* salida = nullptr;
  };

  static void cierra(Dispositivo& d) {
    d.reproductor->stop();
    delete d.reproductor;
    delete d.salida;
  }

  int abre(const ComandoMultimedia& c) {
    if (dispositivos_.contains(clave(c.alias))) return kAliasRepetido;
    Dispositivo d;
    d.salida = new QAudioOutput();
    d.reproductor = new QMediaPlayer();
    d.reproductor->setAudioOutput(d.salida);
    d.reproductor->setSource(QUrl::fromLocalFile(c.fichero));
    auto cargado = [&] {
      const auto s = d.reproductor->mediaStatus();
      return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia ||
             d.reproductor->error() != QMediaPlayer::NoError;
    };
    espera(d.reproductor, &QMediaPlayer::mediaStatusChanged, cargado, kEsperaApertura);
    if (d.reproductor->mediaStatus() != QMediaPlayer::LoadedMedia ||
        d.reproductor->error() != QMediaPlayer::NoError) {
      cierra(d);
      return kNoSePuedeCargar;
    }
    dispositivos_.insert(clave(c.alias), d);
    return kHecho;
  }

  QSoundEffect* efecto(const QString& ruta) {
    // One effect per file, kept for the run: it must outlive its playing.
    QSoundEffect*& e = efectos_[ruta];
    if (!e) {
      e = new QSoundEffect();
      e->setSource(QUrl::fromLocalFile(ruta));
    }
    return e;
  }

  QHash<QString, Dispositivo> dispositivos_;
  QHash<QString, QSoundEffect*> efectos_;
  QSoundEffect* bucle_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT Reproductor* zel_reproductor_multimedia() {
  // Never destroyed: sounds may still be playing while the process ends.
  static Reproductor* r = new ReproductorMultimedia();
  return r;
}
