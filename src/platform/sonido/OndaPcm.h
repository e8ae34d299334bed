#pragma once

#include <QByteArray>
#include <QVector>
#include <optional>

// A sound as decoded samples: signed 16 bits, channels interleaved, at its sampling rate.
struct OndaPcm {
  int muestreo = 0;
  int canales = 0;
  QVector<qint16> muestras;

  qint64 frames() const { return canales > 0 ? muestras.size() / canales : 0; }
  bool vacia() const { return frames() == 0 || muestreo <= 0; }

  // A WAV file's bytes: RIFF/WAVE with PCM of 8, 16, 24 or 32 bits or 32-bit floats, any
  // number of channels. Nothing when the bytes are not such a file.
  static std::optional<OndaPcm> LeeWav(const QByteArray& datos);

  // The same sound at another rate and channel count: channels mixed down or copied,
  // samples interpolated linearly.
  OndaPcm convertida(int muestreo, int canales) const;
};
