#include "platform/sonido/ColaMuestras.h"

#include <algorithm>
#include <cstring>

ColaMuestras::ColaMuestras(int muestreo, double margenMs)
    : muestreo_(muestreo), margen_(static_cast<qint64>(margenMs * muestreo / 1000)) {}

void ColaMuestras::pide(std::shared_ptr<const OndaPcm> onda, qint64 instanteNs) {
  if (!onda || onda->vacia()) return;
  pedidas_.append({std::move(onda), instanteNs});
}

namespace {
// How long a lead counts towards the offset.
constexpr qint64 kVentanaNs = 2000000000;
}  // namespace

void ColaMuestras::llena(qint16* destino, qint64 frames, qint64 instanteNs) {
  if (frames <= 0) return;
  if (!empezada_) {
    empezada_ = true;
    origenNs_ = instanteNs;
  }
  auto aFrames = [this](qint64 ns) { return (ns - origenNs_) * muestreo_ / 1000000000; };
  const qint64 desde = escritos_, hasta = escritos_ + frames;
  // The lead of the written end over the clock, right after this filling.
  const qint64 adelanto = hasta - aFrames(instanteNs);
  while (!adelantos_.isEmpty() && adelantos_.last().frames <= adelanto) adelantos_.removeLast();
  adelantos_.append({instanteNs, adelanto});
  while (adelantos_.first().instanteNs < instanteNs - kVentanaNs) adelantos_.removeFirst();
  const qint64 desfase = adelantos_.first().frames;
  for (const Pedida& p : pedidas_) {
    // Never before what the device already holds.
    const qint64 inicio = std::max(desde, aFrames(p.instanteNs) + desfase + margen_);
    // A sound starting where another starts later or at the same place replaces it.
    while (!voces_.isEmpty() && voces_.last().inicio >= inicio) voces_.removeLast();
    voces_.append({p.onda, inicio});
  }
  pedidas_.clear();

  std::memset(destino, 0, static_cast<size_t>(frames) * sizeof(qint16));
  for (qsizetype k = 0; k < voces_.size(); ++k) {
    const Voz& v = voces_[k];
    qint64 fin = v.inicio + v.onda->frames();
    if (k + 1 < voces_.size()) fin = std::min(fin, voces_[k + 1].inicio);
    const qint64 a = std::max(v.inicio, desde), b = std::min(fin, hasta);
    if (a < b)
      std::memcpy(destino + (a - desde), v.onda->muestras.constData() + (a - v.inicio),
                  static_cast<size_t>(b - a) * sizeof(qint16));
  }
  // Sounds that have ended, or that the next one has cut, are done.
  while (!voces_.isEmpty()) {
    const Voz& v = voces_.first();
    const bool cortada = voces_.size() > 1 && voces_[1].inicio <= hasta;
    if (v.inicio + v.onda->frames() > hasta && !cortada) break;
    voces_.removeFirst();
  }
  escritos_ = hasta;
}
