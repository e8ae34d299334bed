#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVector>
#include <functional>

class QAudioSink;
class QIODevice;

// One output stream of the sound device that stays open, kept full: every few milliseconds
// the room the device has is filled by the source, which is told the time of the filling.
// Data are pushed rather than pulled, so the stream never waits on the device to ask.
class SalidaPcm : public QObject {
 public:
  // destino, frames, the time of the filling on the clock of `reloj()`, in ns.
  using Fuente = std::function<void(qint16* destino, qint64 frames, qint64 instanteNs)>;

  // Nothing plays when the machine has no output device or the format is not taken. The
  // buffer asked of the device: longer rides out a busy machine, shorter lets a sound start
  // sooner after it is asked for.
  SalidaPcm(int muestreo, int canales, int bufferMs, Fuente fuente);
  ~SalidaPcm() override;

  void ponVolumen(float v);

  // The process's steady clock, in ns, shared by the requests of the sources and their
  // fillings (and by the layer that asks for the sounds).
  static qint64 reloj();

 private:
  void abre();
  void llena();

  int muestreo_;
  int canales_;
  int bufferMs_;
  float volumen_ = 1.0f;
  QElapsedTimer intento_;
  Fuente fuente_;
  QAudioSink* sumidero_ = nullptr;
  QIODevice* dispositivo_ = nullptr;
  QTimer paso_;
  QVector<qint16> bloque_;
};
