/*
 * Builds the widgets that toolbars and title bars are made from. Each piece is created as a child
 * of the widget passed in, named, and placed in twips through Colocacion.
 */
#include "window/ui/Piezas.h"

#include <QFrame>
#include <QLabel>

#include "platform/interfaz/CuadroImagen.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace Piezas {

QFrame* panel(QWidget* padre, const char* nombre) {
  auto* w = new QFrame(padre);
  w->setObjectName(QString::fromLatin1(nombre));
  // Lets the palette background colour fill the whole panel.
  w->setAutoFillBackground(true);
  return w;
}

CuadroImagen* botonImagen(QWidget* barra, const char* nombre, const char* imagen, double left) {
  auto* b = new CuadroImagen(QString::fromLatin1(imagen), barra);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setCursor(Qt::PointingHandCursor);
  // The 735-twip square is converted to pixels by Twips.
  ponRect(b, left, 120, 735, 735);
  return b;
}

QLabel* titulo(QWidget* barra, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, barra);
  l->setObjectName(QString::fromLatin1(nombre));
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(15.75);
  f.setBold(true);
  l->setFont(f);
  // Also sets a disabled text colour halfway to the label's disabled background.
  ponTexto(l, Qt::white);
  ponRect(l, 120, 60, 5400, 495);
  return l;
}

}  // namespace Piezas
