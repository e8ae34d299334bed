#pragma once

#include "EscribeWav.h"

// The sounds that the suite installs, synthesised from a few numbers so that no recorded
// material is needed.

// A short woodblock-like click: a decaying tone at the given pitch with a touch of its
// inharmonic overtone. Short enough for the fastest metronome.
SonidoPcm SintetizaClic(double frecuenciaHz, double duracionS);

// A soft "plop": a tone gliding down from the first to the second pitch, fading out.
SonidoPcm SintetizaPlop(double desdeHz, double hastaHz, double duracionS);

// A stereo binaural tone: the carrier in the left ear, carrier + difference in the right.
// With whole-number frequencies and seconds both channels end on a whole cycle, so the
// file loops without a click.
SonidoPcm SintetizaBinaural(int portadoraHz, int diferenciaHz, int segundos, int frecuenciaMuestreo);
