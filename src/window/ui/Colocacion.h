#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

#include "window/DisenoMenu.h"

class QWidget;

// Widgets placed and sized in twips, and the window system's colour values as QColor.
namespace Colocacion {

void ponRect(QWidget* w, const DisenoMenu::Rect& r);
void ponRect(QWidget* w, double left, double top, double width, double height);
void ponLugar(QWidget* w, double left, double top);
double ancho(const QWidget* w);  // twips
double alto(const QWidget* w);
double izquierda(const QWidget* w);
double arriba(const QWidget* w);
// Where a visible widget lies in its window, in pixels; empty when it is hidden.
QRect lugarEnVentana(const QWidget* w);

QColor color(std::uint32_t bgr);
void ponFondo(QWidget* w, const QColor& c);
void ponTexto(QWidget* w, const QColor& c);

}  // namespace Colocacion
