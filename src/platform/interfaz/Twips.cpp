/*
 * Converts twips to screen pixels at the primary screen's logical DPI, taking 96 when there is no
 * screen, so at 96 DPI 1440 twips round to 96 pixels.
 */
#include "platform/interfaz/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

double pixelesPorTwip() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInch() : 96.0;
  return dpi / 1440.0;
}

int aPixeles(double twips) { return static_cast<int>(std::lround(twips * pixelesPorTwip())); }
double desdePixeles(int pixeles) { return pixeles / pixelesPorTwip(); }

QRect rectangulo(double izquierda, double arriba, double ancho, double alto) {
  return QRect(aPixeles(izquierda), aPixeles(arriba), aPixeles(ancho), aPixeles(alto));
}

}  // namespace Twips
