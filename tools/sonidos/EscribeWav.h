#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 16-bit PCM samples, interleaved when there is more than one channel.
struct SonidoPcm {
  int canales = 1;
  int frecuenciaMuestreo = 44100;
  std::vector<int16_t> muestras;
};

// Writes the sound as a plain RIFF/WAVE file (fmt chunk of 16 bytes, PCM, then data).
// Returns false when the file cannot be written whole.
bool EscribeWav(const std::string& ruta, const SonidoPcm& sonido);
