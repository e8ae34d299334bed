#pragma once

#include <QtGlobal>

// A colour as the colour files store it: three components, normally 0 to 255. As one value
// for drawing it is red + 256 x green + 65536 x blue.
struct ColorRGB {
  qint16 R = 0;
  qint16 G = 0;
  qint16 B = 0;

  int valor() const { return R + 256 * G + 65536 * B; }
  bool operator==(const ColorRGB&) const = default;
};
