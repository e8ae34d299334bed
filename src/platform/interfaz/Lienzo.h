#pragma once

#include <QFont>
#include <QImage>
#include <QSizeF>

#include "platform/Dibujo.h"

// A picture box that is drawn on: a drawing painted into an image, at a number of pixels per
// twip (the screen's logical DPI / 1440). Lines, outlines and filled ellipses take the copy
// pen or the merge pen (bitwise OR with what lies below); text is drawn plainly.
namespace Lienzo {

// The drawing's font at the given resolution.
QFont Fuente(const Dibujo& d);

// Width and height of a text in the drawing's font, in twips.
QSizeF MideTexto(const Dibujo& d, const QByteArray& texto, double pixelesPorTwip);

QImage Pinta(const Dibujo& d, QSize pixeles, double pixelesPorTwip);

}  // namespace Lienzo
