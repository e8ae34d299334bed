#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

#include "platform/Numeros.h"
#include "preferences/Preferencias.h"

// The sound values of the boxes Soni(0) to Soni(4) (beats per minute, beat step, beep ms,
// high and low tone), the metronome's interval and alternation, the beep lengths and
// pitches, and the command strings that play a binaural file in a loop.
namespace Sonidos {

constexpr int kCajas = 5;
using Cajas = std::array<QByteArray, kCajas>;

// The pitches of a click on the preview: fixed, whatever the high and low tones are.
constexpr int kTonoCampoAlto = 900;
constexpr int kTonoCampoBajo = 200;
// The longest beep the boxes take, in ms.
constexpr double kPitidoMaximo = 32767;

struct Lectura {
  int intervalo = 0;                     // of the metronome, ms
  std::array<bool, kCajas> rechazada{};  // the box held no usable value: its value was kept
};

// LeeSonidos and AplicaSonidos: the five boxes into the sound values. A box is taken when
// it holds a number that fits its value: the whole values rounded (halves to even) within
// 16 bits, beats per minute at least 1, the beep duration from 0 to kPitidoMaximo ms.
// Anything else keeps the value as it was, so nothing written to Comunes or PrefeZELV is
// unreadable and the metronome never divides by zero.
Lectura LeeSonidos(Preferencias& p, const Cajas& soni);

// MuestraSonidos: the five values as the boxes show them.
Cajas TextosSonidos(const Preferencias& p);

// 60000 / beats, its whole part.
int IntervaloMetro(qint16 pulsos);

// A beep's length: the duration rounded to whole ms, halves to even.
int MsPitido(float duracion);

// 900 Hz above half the height of the preview, 200 Hz at or below it.
int TonoCampo(double y, double alto);

// Enter in Soni(i): a text numeric in either decimal form ("1.5" or "1,5") is rewritten in
// the machine's form and the values read; returns whether it was numeric (the slider then opens for the box).
bool IntroSoni(Preferencias& p, Cajas& soni, int i, Lectura& lectura);

// The metronome's two sounds alternate from Metro2 on.
struct Metronomo {
  int TicMetro = 0;
  void arranca() { TicMetro = 0; }
  // The index into SonidosMetro of the sound of this tick.
  int tic() { return TicMetro = 1 - TicMetro; }
};

// The platform's multimedia: a command string and its result (0 when it succeeded), and the
// asynchronous looped play of a sound file that serves as the fallback.
using EnviaComando = std::function<int(const QString& comando)>;
using ReproduceEnBucle = std::function<void(const QString& ruta)>;

// Plays a file (its short path) in an endless loop as "music1"; a file the multimedia device
// cannot open is played by the fallback instead.
void SuenaBinaural(const QString& rutaCorta, const EnviaComando& envia, const ReproduceEnBucle& bucle);

// The stop of the binaural button: "close all", and the fallback's loop as well, which the
// command interface does not reach and which nothing else would ever stop.
void ParaBinaural(const EnviaComando& envia, const std::function<void()>& paraBucle);

}  // namespace Sonidos
