#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

// Simplified drawings of the program's screens, placed on help slides by "@figura name".
// They hold no words of their own (only digits, symbols and the button pictures), so
// one drawing serves every language; the few words a screen shows are passed as rotulo.

using BuscaImagen = std::function<QImage(const QString& nombre, QSize tamano)>;

// Height over width of the named figure; 0 when there is no figure of that name.
double ProporcionFigura(const QString& nombre);

// Draws the figure into the rectangle (whose height follows ProporcionFigura).
// rotulo: the "teclado" figure writes it over the PIN boxes; the others take none.
void DibujaFigura(QPainter& p, const QRectF& caja, const QString& nombre, const QString& rotulo,
                  const BuscaImagen& imagen);
