#include "platform/sonido/SalidaPcm.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <chrono>

namespace {

// How often the stream is filled, and how often a stream that is not open is tried again.
constexpr int kPasoMs = 5;
constexpr int kReintentoMs = 500;

}  // namespace

qint64 SalidaPcm::reloj() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

SalidaPcm::SalidaPcm(int muestreo, int canales, int bufferMs, Fuente fuente)
    : muestreo_(muestreo), canales_(canales), bufferMs_(bufferMs), fuente_(std::move(fuente)) {
  abre();
  paso_.setTimerType(Qt::PreciseTimer);
  paso_.setInterval(kPasoMs);
  connect(&paso_, &QTimer::timeout, this, &SalidaPcm::llena);
  paso_.start();
  llena();
}

void SalidaPcm::abre() {
  intento_.start();
  delete sumidero_;
  sumidero_ = nullptr;
  dispositivo_ = nullptr;
  const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
  if (salida.isNull()) return;
  QAudioFormat f;
  f.setSampleRate(muestreo_);
  f.setChannelCount(canales_);
  f.setSampleFormat(QAudioFormat::Int16);
  if (!salida.isFormatSupported(f)) return;
  sumidero_ = new QAudioSink(salida, f, this);
  sumidero_->setBufferSize(static_cast<qsizetype>(f.bytesForDuration(qint64(bufferMs_) * 1000)));
  sumidero_->setVolume(volumen_);
  dispositivo_ = sumidero_->start();
}

SalidaPcm::~SalidaPcm() {
  paso_.stop();
  if (sumidero_) sumidero_->stop();
}

void SalidaPcm::ponVolumen(float v) {
  volumen_ = v;
  if (sumidero_) sumidero_->setVolume(v);
}

void SalidaPcm::llena() {
  if (!dispositivo_ || sumidero_->state() == QAudio::StoppedState) {
    // A stream that could not be opened, or that the sound server closed, is tried again
    // now and then: a server that starts late or restarts is heard again.
    if (intento_.elapsed() >= kReintentoMs) abre();
    return;
  }
  const qint64 bytesFrame = 2 * canales_;
  const qint64 frames = sumidero_->bytesFree() / bytesFrame;
  if (frames <= 0) return;
  bloque_.resize(frames * canales_);
  fuente_(bloque_.data(), frames, reloj());
  dispositivo_->write(reinterpret_cast<const char*>(bloque_.constData()), frames * bytesFrame);
}
