/*
 * Reads a RIFF/WAVE byte array into 16-bit interleaved samples and resamples a wave to another
 * rate and channel count. LeeWav walks the chunks, takes the format from the fmt chunk met before
 * the data chunk and converts each sample with muestra. convertida interpolates linearly between
 * neighbouring source frames.
 */
#include "platform/sonido/OndaPcm.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 kFormatoPcm = 1;
constexpr quint16 kFormatoFlotante = 3;
constexpr quint16 kFormatoExtensible = 0xFFFE;

// 8-bit unsigned samples are recentred on 128 and shifted up, 24-bit and 32-bit ones keep their
// upper two bytes, and float samples are clamped to ±1 and scaled by 32767, with NaN and infinity
// giving 0.
qint16 muestra(const uchar* p, int bits, bool flotante) {
  if (flotante) {
    const float f = qFromLittleEndian<float>(p);
    if (!std::isfinite(f)) return 0;
    return static_cast<qint16>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
  }
  switch (bits) {
    case 8:
      return static_cast<qint16>((static_cast<int>(p[0]) - 128) << 8);
    case 16:
      return qFromLittleEndian<qint16>(p);
    case 24:
      return static_cast<qint16>(static_cast<qint16>(p[1] | (p[2] << 8)));
    default:
      return static_cast<qint16>(qFromLittleEndian<qint32>(p) >> 16);
  }
}

}  // namespace

std::optional<OndaPcm> OndaPcm::LeeWav(const QByteArray& datos) {
  const auto* b = reinterpret_cast<const uchar*>(datos.constData());
  const qint64 n = datos.size();
  // Anything shorter than the 12-byte RIFF header, or not tagged RIFF and WAVE, is no wave.
  if (n < 12 || datos.first(4) != "RIFF" || datos.sliced(8, 4) != "WAVE") return std::nullopt;
  quint16 formato = 0, canales = 0, bits = 0, alineacion = 0;
  quint32 muestreo = 0;
  bool conFormato = false;
  for (qint64 at = 12; at + 8 <= n;) {
    const QByteArray id = datos.sliced(at, 4);
    const qint64 largo = qFromLittleEndian<quint32>(b + at + 4);
    const qint64 cuerpo = at + 8;
    if (id == "fmt " && largo >= 16 && cuerpo + 16 <= n) {
      formato = qFromLittleEndian<quint16>(b + cuerpo);
      canales = qFromLittleEndian<quint16>(b + cuerpo + 2);
      muestreo = qFromLittleEndian<quint32>(b + cuerpo + 4);
      alineacion = qFromLittleEndian<quint16>(b + cuerpo + 12);
      bits = qFromLittleEndian<quint16>(b + cuerpo + 14);
      // The extensible form names its real format in the first two bytes of its GUID.
      if (formato == kFormatoExtensible && largo >= 40 && cuerpo + 26 <= n)
        formato = qFromLittleEndian<quint16>(b + cuerpo + 24);
      conFormato = true;
    } else if (id == "data" && conFormato) {
      const bool flotante = formato == kFormatoFlotante;
      // Only PCM of 8, 16, 24 or 32 bits and 32-bit float pass, and the block alignment must equal
      // one frame of all channels: 2 channels of 16 bits give 4.
      if ((formato != kFormatoPcm && !flotante) || canales == 0 || muestreo == 0 || muestreo > 768000 ||
          (flotante && bits != 32) || (!flotante && bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
          alineacion != canales * (bits / 8))
        return std::nullopt;
      // A data chunk cut short by the end of the file keeps the frames it holds.
      const qint64 util = std::min<qint64>(largo, n - cuerpo) / alineacion * alineacion;
      OndaPcm o;
      o.muestreo = static_cast<int>(muestreo);
      o.canales = canales;
      o.muestras.resize(util / (bits / 8));
      for (qint64 i = 0; i < o.muestras.size(); ++i)
        o.muestras[i] = muestra(b + cuerpo + i * (bits / 8), bits, flotante);
      return o;
    }
    // A body of odd length is followed by a pad byte, so a chunk with a 7-byte body moves on 8 + 7
    // + 1 = 16 bytes.
    at = cuerpo + largo + (largo & 1);
  }
  return std::nullopt;
}

OndaPcm OndaPcm::convertida(int muestreoNuevo, int canalesNuevos) const {
  OndaPcm o;
  o.muestreo = muestreoNuevo;
  o.canales = canalesNuevos;
  // An empty wave, or a target rate or channel count that is not positive, gives an empty wave in
  // the new format.
  if (vacia() || muestreoNuevo <= 0 || canalesNuevos <= 0) return o;
  const qint64 origen = frames();
  // One channel of the source frame f: the mix of all when going down to one, else its own
  // channel (the last one repeated when there are fewer).
  auto canal = [&](qint64 f, int c) -> double {
    const qint16* m = muestras.constData() + f * canales;
    if (canalesNuevos == 1 && canales > 1) {
      double s = 0;
      for (int k = 0; k < canales; ++k) s += m[k];
      return s / canales;
    }
    return m[std::min(c, canales - 1)];
  };
  // The target length scales with the rate and is at least one frame: 1000 frames at 44100 taken
  // to 22050 give 500.
  const qint64 destino = std::max<qint64>(1, origen * muestreoNuevo / muestreo);
  o.muestras.resize(destino * canalesNuevos);
  for (qint64 f = 0; f < destino; ++f) {
    const double x = static_cast<double>(f) * muestreo / muestreoNuevo;
    const qint64 i = std::min<qint64>(static_cast<qint64>(x), origen - 1);
    const qint64 j = std::min<qint64>(i + 1, origen - 1);
    // peso is how far x lies past frame i; at the last frame i and j coincide, so the tail holds
    // its value.
    const double peso = x - static_cast<double>(i);
    for (int c = 0; c < canalesNuevos; ++c)
      o.muestras[f * canalesNuevos + c] =
          static_cast<qint16>(std::lround(canal(i, c) * (1 - peso) + canal(j, c) * peso));
  }
  return o;
}
