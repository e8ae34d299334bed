#include "platform/interfaz/CuadroImagen.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/interfaz/ImagenSvg.h"

CuadroImagen::CuadroImagen(const QString& imagen, QWidget* padre) : QWidget(padre), imagen_(imagen) {
  setMouseTracking(true);
}

QString CuadroImagen::recurso(const QString& imagen) {
  return QStringLiteral(":/imagenes/%1.svg").arg(imagen);
}

void CuadroImagen::ponImagen(const QString& imagen) {
  if (imagen == imagen_) return;
  imagen_ = imagen;
  update();
}

void CuadroImagen::paintEvent(QPaintEvent*) {
  if (imagen_.isEmpty()) return;
  QPainter p(this);
  const QPixmap dibujo = ImagenSvg::dibujada(recurso(imagen_), size(), devicePixelRatioF());
  if (!dibujo.isNull()) {
    p.drawPixmap(0, 0, dibujo);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  // A picture missing from the store leaves a plain face, so the control still shows.
  p.setPen(QColor(200, 200, 230));
  p.setBrush(QColor(40, 60, 140));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void CuadroImagen::mousePressEvent(QMouseEvent* ev) {
  // Taken here, so that a press on the picture never reaches the panel beneath.
  pulsando_ = ev->button() == Qt::LeftButton;
  ev->accept();
}

void CuadroImagen::mouseReleaseEvent(QMouseEvent* ev) {
  const bool clic = pulsando_ && ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint());
  pulsando_ = false;
  ev->accept();
  if (clic) emit pulsado();
}

void CuadroImagen::mouseMoveEvent(QMouseEvent* ev) {
  emit ratonEncima();
  QWidget::mouseMoveEvent(ev);
}
