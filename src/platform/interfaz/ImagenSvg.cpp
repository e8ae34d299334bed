#include "platform/interfaz/ImagenSvg.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <future>

namespace ImagenSvg {

namespace {

// Each drawing is parsed once; a missing or unreadable one is remembered as such.
QSvgRenderer* dibujo(const QString& recurso) {
  static QHash<QString, QSvgRenderer*> dibujos;
  auto it = dibujos.find(recurso);
  if (it != dibujos.end()) return *it;
  QSvgRenderer* r = QFile::exists(recurso) ? new QSvgRenderer(recurso) : nullptr;
  if (r && !r->isValid()) {
    delete r;
    r = nullptr;
  }
  dibujos.insert(recurso, r);
  return r;
}

// The one way a picture is drawn, on the window's thread or on one of its own.
QImage dibuja(QSvgRenderer& r, QSize tamano, qreal proporcion) {
  QImage im(tamano * proporcion, QImage::Format_ARGB32_Premultiplied);
  im.setDevicePixelRatio(proporcion);
  im.fill(Qt::transparent);
  QPainter pintor(&im);
  pintor.setRenderHint(QPainter::Antialiasing);
  r.render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
  return im;
}

QString claveDe(const QString& recurso, QSize tamano, qreal proporcion) {
  return QStringLiteral("zel-svg:%1@%2x%3x%4")
      .arg(recurso)
      .arg(tamano.width())
      .arg(tamano.height())
      .arg(proporcion);
}

// Pictures being drawn ahead, by key; taken out by the first paint that needs them.
QHash<QString, std::shared_future<QImage>>& adelantadas() {
  static QHash<QString, std::shared_future<QImage>> pendientes;
  return pendientes;
}

// A drawing still under way when the application object goes is waited for while Qt is
// whole: left to the end of the program, its thread would go on drawing with what is gone.
void esperaAdelantadas() {
  for (const std::shared_future<QImage>& f : std::as_const(adelantadas())) f.wait();
  adelantadas().clear();
}

}  // namespace

void Adelanta(const QString& recurso, QSize tamano, qreal proporcion) {
  if (tamano.isEmpty()) return;
  const QString clave = claveDe(recurso, tamano, proporcion);
  if (adelantadas().contains(clave) || QPixmapCache::find(clave, nullptr)) return;
  // Once for each application object, however many drawings go ahead.
  qRemovePostRoutine(esperaAdelantadas);
  qAddPostRoutine(esperaAdelantadas);
  adelantadas().insert(clave, std::async(std::launch::async, [recurso, tamano, proporcion] {
                                // A renderer of its own: the window's ones stay on its thread.
                                QSvgRenderer r(recurso);
                                return r.isValid() ? dibuja(r, tamano, proporcion) : QImage();
                              }).share());
}

QPixmap dibujada(const QString& recurso, QSize tamano, qreal proporcion) {
  if (tamano.isEmpty()) return {};
  const QString clave = claveDe(recurso, tamano, proporcion);
  QPixmap p;
  if (QPixmapCache::find(clave, &p)) return p;
  QImage im;
  if (auto it = adelantadas().find(clave); it != adelantadas().end()) {
    im = it->get();
    adelantadas().erase(it);
  }
  if (im.isNull()) {
    QSvgRenderer* r = dibujo(recurso);
    if (!r) return {};
    im = dibuja(*r, tamano, proporcion);
  }
  p = QPixmap::fromImage(std::move(im));
  QPixmapCache::insert(clave, p);
  return p;
}

}  // namespace ImagenSvg
