/*
 * Draws SVG resources into transparent pixmaps at a logical size and device pixel ratio. Parsed
 * renderers are cached in a static hash for the life of the process, and finished pixmaps are
 * cached in QPixmapCache under a key of resource, size and ratio.
 */
#include "shell/ui/ImagenSvg.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ImagenSvg {

namespace {

// Each drawing is parsed once; a missing or unreadable one is remembered as such.
QSvgRenderer* dibujo(const QString& recurso) {
  static QHash<QString, QSvgRenderer*> dibujos;
  auto it = dibujos.find(recurso);
  if (it != dibujos.end()) return *it;
  QSvgRenderer* r = QFile::exists(recurso) ? new QSvgRenderer(recurso) : nullptr;
  // A missing file and an unparsable one are both stored as null, so either is never read again
  // and later calls fail at once.
  if (r && !r->isValid()) {
    delete r;
    r = nullptr;
  }
  dibujos.insert(recurso, r);
  return r;
}

}  // namespace

QPixmap dibujada(const QString& recurso, QSize tamano, qreal proporcion) {
  if (tamano.isEmpty()) return {};
  const QString clave = QStringLiteral("zel-svg:%1@%2x%3x%4")
                            .arg(recurso)
                            .arg(tamano.width())
                            .arg(tamano.height())
                            .arg(proporcion);
  QPixmap p;
  if (QPixmapCache::find(clave, &p)) return p;
  QSvgRenderer* r = dibujo(recurso);
  if (!r) return {};
  // Physical pixels are size times ratio: 24x24 at 1.5 gives 36x36, drawn into the 24x24 logical
  // rectangle.
  p = QPixmap(tamano * proporcion);
  p.setDevicePixelRatio(proporcion);
  p.fill(Qt::transparent);
  {
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    r->render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamano)));
  }
  QPixmapCache::insert(clave, p);
  return p;
}

}  // namespace ImagenSvg
