#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The sounds of the programs: asynchronous WAV playing (once or in a loop), the blocking
// beep, and the multimedia command strings. A file that cannot be played, or a machine
// without a sound device, plays nothing and reports nothing. The device side is set up at
// the first sound, not before.
namespace Sonido {

// Short WAV files that are about to sound again and again (the metronome's ticks): decoded
// now, and the output stream of short sounds opened now, so that the first of them sounds as
// soon after its request as every other. The stream then stays open for the run.
void prepara(const QStringList& rutasWav);

// Returns at once; the sound goes on by itself and starts a fixed few milliseconds after the
// call, so sounds asked for at regular times sound at regular times. It plays whole unless
// another sound of this kind starts before it ends, which cuts it.
void reproduce(const QString& rutaWav);
// The same for a sound that was due at `instanteNs` of instante()'s clock, which may have
// passed: a timer that fires late still sounds its sound when it was due, if the stream has
// not played that moment yet.
void reproduceDesde(const QString& rutaWav, qint64 instanteNs);
// The process's steady clock, in ns.
qint64 instante();
// The same, again and again until paraBucle; one loop at a time.
void reproduceEnBucle(const QString& rutaWav);
void paraBucle();

// A tone of the given pitch and length; returns when it has sounded. The window keeps
// painting meanwhile but takes no input.
void pita(int hercios, int ms);

// A multimedia command string (open, play, set ... volume, close); 0 when it was carried out.
int enviaComando(const QString& comando);

// While set, nothing reaches the device: reproduce hands its path to the listener instead
// (tests).
using Oyente = std::function<void(const QString& rutaWav)>;
void fijaOyente(Oyente o);
void quitaOyente();

// While set, every other call is described to it instead of sounding: "bucle <path>", "para",
// "pita <Hz> <ms>", "comando <text>". Commands are still checked and answered (an open of a
// missing file fails), but nothing plays.
using Registro = std::function<void(const QString& evento)>;
void fijaRegistro(Registro r);
void quitaRegistro();

}  // namespace Sonido
