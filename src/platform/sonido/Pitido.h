#pragma once

#include <QByteArray>

// The tone of a beep as samples: a sine of the given frequency, mono, signed 16 bits, little
// endian, as long as the beep lasts.
namespace Pitido {

constexpr int kMuestreo = 48000;
// The pitches a beep can have; others play nothing and return at once.
constexpr int kHerciosMinimo = 37;
constexpr int kHerciosMaximo = 32767;

bool Valido(int hercios, int ms);

// Empty when the beep is not valid. A pitch above half the sampling rate cannot be sampled:
// it gives silence of the beep's length.
QByteArray Genera(int hercios, int ms, int muestreo = kMuestreo);

}  // namespace Pitido
