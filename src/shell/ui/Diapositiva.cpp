/*
 * Draws one help slide's picture from its top-left corner and reports each mouse press on it, with
 * its index, button and modifiers, through pulsada.
 */
#include "shell/ui/Diapositiva.h"

#include <QMouseEvent>
#include <QPainter>

Diapositiva::Diapositiva(int indice, QWidget* padre) : QWidget(padre), indice_(indice) {
  setObjectName(QStringLiteral("Ayuda(%1)").arg(indice));
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(11.25);
  f.setBold(true);
  setFont(f);
  hide();
}

void Diapositiva::ponImagen(const QImage& imagen, bool tomaTamano) {
  imagen_ = imagen;
  // A null picture never resizes the box, so it keeps the size it already has.
  if (tomaTamano && !imagen_.isNull()) resize(imagen_.size());
  update();
}

void Diapositiva::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, imagen_);
}

void Diapositiva::mousePressEvent(QMouseEvent* ev) {
  // Accepted, so the press is not passed on to the parent.
  ev->accept();
  emit pulsada(indice_, ev->button(), ev->modifiers());
}
