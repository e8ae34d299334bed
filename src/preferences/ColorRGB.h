#pragma once

#include <QtGlobal>
#include <algorithm>

// A colour as the colour files store it: three components, normally 0 to 255. As one value
// for drawing it is red + 256 x green + 65536 x blue.
struct ColorRGB {
  qint16 R = 0;
  qint16 G = 0;
  qint16 B = 0;

  // A component above 255 counts as 255 and one below 0 as 0, so that a stray box value
  // never spills into the neighbouring component.
  static int Compone(int r, int g, int b) { return acota(r) + 256 * acota(g) + 65536 * acota(b); }

  // The components of a colour value, each kept within 0 to 255.
  static ColorRGB Separa(qint64 v) {
    const qint64 b = v / 65536;
    const qint64 resto = v - 65536 * b;
    const qint64 g = resto / 256;
    const qint64 r = resto - 256 * g;
    return {acota(r), acota(g), acota(b)};
  }

  int valor() const { return Compone(R, G, B); }
  bool operator==(const ColorRGB&) const = default;

 private:
  static qint16 acota(qint64 c) { return static_cast<qint16>(std::clamp<qint64>(c, 0, 255)); }
};
