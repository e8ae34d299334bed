#pragma once

#include <QList>
#include <QtGlobal>
#include <memory>

#include "platform/sonido/OndaPcm.h"

// The short sounds of a program (the metronome's ticks, the wrong-PIN sound) on one output
// stream that stays open, written to it whenever the device has room. The device takes its
// data in bursts of its own size, so a sound put at the stream's end when it is asked for
// would start anywhere within a burst of its request. Here each sound starts at the place
// in the stream that plays a fixed time after it was due: the stream plays at its rate, so
// the place that plays at a time is that time's sample count plus an offset, which is what
// the written end runs ahead of the clock right after the device was filled full (the most
// it ran ahead over the last seconds, so that a slow drift of the device's clock and a
// stall are followed). Sounds due at regular times sound at regular times. One sound at a
// time, as asynchronous WAV play has it: a sound plays whole, unless the next one starts
// before it has ended.
class ColaMuestras {
 public:
  // The stream's samples per second, one channel.
  explicit ColaMuestras(int muestreo, double margenMs = 60);

  // A sound at the stream's rate, one channel, due at `instanteNs` of a steady clock (a
  // moment that may have passed when a timer fired late).
  void pide(std::shared_ptr<const OndaPcm> onda, qint64 instanteNs);

  // The next `frames` samples of the stream, written at `instanteNs`, after which the device's
  // buffer is full again.
  void llena(qint16* destino, qint64 frames, qint64 instanteNs);

  // A sound is playing or waiting for its place.
  bool ocupada() const { return !voces_.isEmpty() || !pedidas_.isEmpty(); }
  qint64 escritos() const { return escritos_; }

 private:
  struct Pedida {
    std::shared_ptr<const OndaPcm> onda;
    qint64 instanteNs = 0;
  };
  struct Voz {
    std::shared_ptr<const OndaPcm> onda;
    qint64 inicio = 0;  // the stream's sample where it starts
  };

  struct Adelanto {
    qint64 instanteNs = 0;
    qint64 frames = 0;
  };

  int muestreo_;
  qint64 margen_;
  qint64 escritos_ = 0;
  bool empezada_ = false;
  qint64 origenNs_ = 0;        // the clock's time of the first filling
  QList<Adelanto> adelantos_;  // the last seconds' greatest leads, falling from the first
  QList<Pedida> pedidas_;
  QList<Voz> voces_;  // by their start
};
