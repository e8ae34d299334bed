#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures stored with the window are SVG drawings; each is drawn once per size and
// pixel ratio and kept, so painting a control again only copies its picture.
namespace ImagenSvg {

// The picture of the resource (CuadroImagen::recurso) drawn to fill `tamano` logical
// pixels at that pixel ratio; a null pixmap when the resource is missing or unreadable.
QPixmap dibujada(const QString& recurso, QSize tamano, qreal proporcion);

// Starts drawing that picture at that size on a thread of its own, for a paint that will
// need it; dibujada takes it from there, waiting for it when it is not done yet.
void Adelanta(const QString& recurso, QSize tamano, qreal proporcion);

}  // namespace ImagenSvg
