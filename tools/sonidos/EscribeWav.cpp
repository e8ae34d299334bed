/*
 * Serialises a SonidoPcm in memory as a 44-byte RIFF/WAVE header followed by its samples, all
 * little-endian, then writes the buffer with one fwrite. Pon16, Pon32 and PonTexto append bytes in
 * file order.
 */
#include "EscribeWav.h"

#include <cstdio>

namespace {

void Pon16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>(v >> 8));
}

void Pon32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void PonTexto(std::vector<unsigned char>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

}  // namespace

bool EscribeWav(const std::string& ruta, const SonidoPcm& sonido) {
  // Two bytes per 16-bit sample across all channels, for example 2646 mono samples give 5292
  // bytes.
  const uint32_t bytesDatos = static_cast<uint32_t>(sonido.muestras.size() * 2);
  const uint16_t alineacion = static_cast<uint16_t>(sonido.canales * 2);

  std::vector<unsigned char> b;
  b.reserve(44 + bytesDatos);
  PonTexto(b, "RIFF");
  // The RIFF size counts everything after its first 8 bytes: the remaining 36 header bytes plus
  // the data.
  Pon32(b, 36 + bytesDatos);
  PonTexto(b, "WAVE");
  PonTexto(b, "fmt ");
  Pon32(b, 16);
  Pon16(b, 1);  // PCM
  Pon16(b, static_cast<uint16_t>(sonido.canales));
  Pon32(b, static_cast<uint32_t>(sonido.frecuenciaMuestreo));
  // Byte rate is the sample rate times the frame size, for example 44100 × 2 = 88200 for mono.
  Pon32(b, static_cast<uint32_t>(sonido.frecuenciaMuestreo) * alineacion);
  Pon16(b, alineacion);
  Pon16(b, 16);
  PonTexto(b, "data");
  Pon32(b, bytesDatos);
  for (int16_t m : sonido.muestras) Pon16(b, static_cast<uint16_t>(m));

  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f) return false;
  const bool escrito = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // A failed close also counts as failure, since buffered bytes may not have reached the file.
  const bool cerrado = std::fclose(f) == 0;
  return escrito && cerrado;
}
