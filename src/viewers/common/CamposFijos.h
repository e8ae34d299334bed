#pragma once

#include <QByteArray>

// Fields of fixed width for the list lines, whose font is fixed-pitch. A value longer than
// its width is written whole, unpadded: the line is longer, nothing is cut.
namespace CamposFijos {

QByteArray Izquierda(const QByteArray& valor, int ancho);  // value, then blanks
QByteArray Derecha(const QByteArray& valor, int ancho);    // blanks, then value

}  // namespace CamposFijos
