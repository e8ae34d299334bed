#pragma once

#include <QRect>

// Positions and sizes stay in twips (1440 to the inch) in the code; these turn them into
// pixels of the screen's logical DPI and back.
namespace Twips {

double pixelesPorTwip();
int aPixeles(double twips);
double desdePixeles(int pixeles);
QRect rectangulo(double izquierda, double arriba, double ancho, double alto);

}  // namespace Twips
