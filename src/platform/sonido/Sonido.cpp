#include "platform/sonido/Sonido.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include "platform/sonido/ComandoMultimedia.h"
#include "platform/sonido/Pitido.h"

#ifdef ZEL_CON_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#endif

namespace Sonido {

namespace {

// The answers of the command strings, as the multimedia interface numbers them.
constexpr int kHecho = 0;
constexpr int kComandoDesconocido = 261;
constexpr int kDispositivoDesconocido = 263;
constexpr int kNoSePuedeCargar = 266;
constexpr int kFicheroNoExiste = 275;
constexpr int kAliasRepetido = 289;

Oyente gOyente;
Registro gRegistro;

#ifdef ZEL_CON_MULTIMEDIA
// Media load time allowed to an open before it counts as failed.
constexpr int kEsperaApertura = 3000;
// A beep: silence after the tone, the part of it that must have played before the device
// stops, and the time allowed to a device that does not start.
constexpr int kColaMs = 100;
constexpr int kMargenMs = 30;
constexpr int kEsperaDispositivoMs = 1500;

struct Dispositivo {
  QMediaPlayer* reproductor = nullptr;
  QAudioOutput* salida = nullptr;
};

QHash<QString, Dispositivo>& dispositivos() {
  static QHash<QString, Dispositivo> d;
  return d;
}

void cierra(Dispositivo& d) {
  d.reproductor->stop();
  delete d.reproductor;
  delete d.salida;
}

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

QSoundEffect* efecto(const QString& ruta) {
  // One effect per file, kept for the run: it must outlive its playing.
  static QHash<QString, QSoundEffect*> efectos;
  QSoundEffect*& e = efectos[ruta];
  if (!e) {
    e = new QSoundEffect();
    e->setSource(QUrl::fromLocalFile(ruta));
  }
  return e;
}

QSoundEffect* gBucle = nullptr;
#endif

QString clave(const QString& alias) { return alias.toLower(); }

int abre(const ComandoMultimedia& c) {
  if (!QFileInfo(c.fichero).isFile()) return kFicheroNoExiste;
  if (gRegistro) return kHecho;
#ifdef ZEL_CON_MULTIMEDIA
  if (dispositivos().contains(clave(c.alias))) return kAliasRepetido;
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
  dispositivos().insert(clave(c.alias), d);
  return kHecho;
#else
  return kNoSePuedeCargar;
#endif
}

int ejecuta(const ComandoMultimedia& c) {
  using V = ComandoMultimedia::Verbo;
  if (c.verbo == V::Desconocido) return kComandoDesconocido;
  if (c.verbo == V::Abre) return abre(c);
  if (gRegistro) return kHecho;
#ifdef ZEL_CON_MULTIMEDIA
  auto& ds = dispositivos();
  if (c.verbo == V::Cierra && c.todos) {
    for (Dispositivo& d : ds) cierra(d);
    ds.clear();
    return kHecho;
  }
  const auto i = ds.find(clave(c.alias));
  if (i == ds.end()) return kDispositivoDesconocido;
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
      ds.erase(i);
      break;
    default:
      break;
  }
  return kHecho;
#else
  return c.verbo == V::Cierra && c.todos ? kHecho : kDispositivoDesconocido;
#endif
}

}  // namespace

void fijaOyente(Oyente o) { gOyente = std::move(o); }
void quitaOyente() { gOyente = nullptr; }
void fijaRegistro(Registro r) { gRegistro = std::move(r); }
void quitaRegistro() { gRegistro = nullptr; }

void reproduce(const QString& rutaWav) {
  if (gOyente) {
    gOyente(rutaWav);
    return;
  }
  if (!QFileInfo(rutaWav).isFile()) return;
#ifdef ZEL_CON_MULTIMEDIA
  QSoundEffect* e = efecto(rutaWav);
  e->stop();
  e->setLoopCount(1);
  e->play();
#endif
}

void reproduceEnBucle(const QString& rutaWav) {
  if (gRegistro) {
    gRegistro(QStringLiteral("bucle ") + rutaWav);
    return;
  }
  paraBucle();
  if (!QFileInfo(rutaWav).isFile()) return;
#ifdef ZEL_CON_MULTIMEDIA
  gBucle = efecto(rutaWav);
  gBucle->setLoopCount(QSoundEffect::Infinite);
  gBucle->play();
#endif
}

void paraBucle() {
  if (gRegistro) {
    gRegistro(QStringLiteral("para"));
    return;
  }
#ifdef ZEL_CON_MULTIMEDIA
  if (gBucle) gBucle->stop();
  gBucle = nullptr;
#endif
}

void pita(int hercios, int ms) {
  if (gRegistro) {
    gRegistro(QStringLiteral("pita %1 %2").arg(hercios).arg(ms));
    return;
  }
  const QByteArray muestras = Pitido::Genera(hercios, ms);
  if (muestras.isEmpty()) return;
#ifdef ZEL_CON_MULTIMEDIA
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
#endif
}

int enviaComando(const QString& comando) {
  const ComandoMultimedia c = ComandoMultimedia::Analiza(comando);
  const int r = ejecuta(c);
  if (gRegistro) gRegistro(QStringLiteral("comando ") + comando);
  return r;
}

}  // namespace Sonido
