#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/sonido/ComandoMultimedia.h"

// The device side of the sound layer, in a module of its own that is loaded at the first
// sound: Qt Multimedia and its sound-server connection cost the start-up nothing. Without
// the module the layer plays nothing.
class Reproductor {
 public:
  // The answers of the command strings, as the multimedia interface numbers them.
  static constexpr int kHecho = 0;
  static constexpr int kComandoDesconocido = 261;
  static constexpr int kDispositivoDesconocido = 263;
  static constexpr int kNoSePuedeCargar = 266;
  static constexpr int kFicheroNoExiste = 275;
  static constexpr int kAliasRepetido = 289;

  virtual ~Reproductor() = default;

  // Short WAV files decoded and the output stream of short sounds opened, so that the first
  // of them sounds as soon as the others.
  virtual void prepara(const QStringList& rutasWav) = 0;
  // An existing WAV file, from its start, as if asked for at `instanteNs` of the process's
  // steady clock; a loop replaces the one playing.
  virtual void reproduce(const QString& rutaWav, qint64 instanteNs) = 0;
  virtual void reproduceEnBucle(const QString& rutaWav) = 0;
  virtual void paraBucle() = 0;
  // Mono 16-bit samples at Pitido::kMuestreo lasting `ms`; returns once they have sounded.
  virtual void pita(const QByteArray& muestras, int ms) = 0;
  // A checked command whose file, for an open, exists.
  virtual int ejecuta(const ComandoMultimedia& c) = 0;

  // The module's one entry point, returning the player that lives as long as the process.
  static constexpr const char* kFuncionModulo = "zel_reproductor_multimedia";
  using FuncionModulo = Reproductor* (*)();
};
