#include "platform/interfaz/Lienzo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Texto1252.h"

namespace Lienzo {

namespace {

// Far beyond any window: a scale typed by mistake must not overflow the painter.
constexpr double kLimitePixeles = 1e5;

QColor colorDe(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

double px(double twips, double pixelesPorTwip) {
  const double p = twips * pixelesPorTwip;
  if (!std::isfinite(p)) return p > 0 ? kLimitePixeles : -kLimitePixeles;
  return std::clamp(p, -kLimitePixeles, kLimitePixeles);
}

// A device of the given resolution, so that points turn into the pixels the screen shows.
QImage superficie(QSize pixeles, double pixelesPorTwip) {
  QImage img(pixeles.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  const int puntosPorMetro = static_cast<int>(std::lround(pixelesPorTwip * 1440 / 0.0254));
  img.setDotsPerMeterX(puntosPorMetro);
  img.setDotsPerMeterY(puntosPorMetro);
  return img;
}

}  // namespace

QFont Fuente(const Dibujo& d) {
  QFont f(QString::fromLatin1(d.fuente));
  f.setPointSizeF(std::max(1.0, d.puntos));
  f.setBold(d.negrita);
  // Exact colours, no blended edges: seen through the anaglyph filters a blend would show.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QSizeF MideTexto(const Dibujo& d, const QByteArray& texto, double pixelesPorTwip) {
  QImage img = superficie(QSize(1, 1), pixelesPorTwip);
  const QFontMetricsF m(Fuente(d), &img);
  return QSizeF(m.horizontalAdvance(Texto1252::aUnicode(texto)) / pixelesPorTwip,
                m.height() / pixelesPorTwip);
}

QImage Pinta(const Dibujo& d, QSize pixeles, double pixelesPorTwip) {
  QImage img = superficie(pixeles, pixelesPorTwip);
  img.fill(colorDe(d.fondo));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(Fuente(d));
  const QFontMetricsF m(p.font(), &img);
  for (const FiguraDibujo& f : d.figuras) {
    const QColor c = colorDe(f.color);
    const QPointF a(px(f.x1, pixelesPorTwip), px(f.y1, pixelesPorTwip));
    if (f.tipo == FiguraDibujo::Tipo::Texto) {
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      p.setPen(c);
      p.drawText(QPointF(a.x(), a.y() + m.ascent()), Texto1252::aUnicode(f.texto));
      continue;
    }
    p.setCompositionMode(f.fusion ? QPainter::RasterOp_SourceOrDestination
                                  : QPainter::CompositionMode_Source);
    QPen pluma(c, f.grosor, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pluma);
    p.setBrush(f.relleno ? QBrush(c) : Qt::NoBrush);
    switch (f.tipo) {
      case FiguraDibujo::Tipo::Linea:
        p.drawLine(a, QPointF(px(f.x2, pixelesPorTwip), px(f.y2, pixelesPorTwip)));
        break;
      case FiguraDibujo::Tipo::Rectangulo:
        p.drawRect(QRectF(a, QPointF(px(f.x2, pixelesPorTwip), px(f.y2, pixelesPorTwip))).normalized());
        break;
      case FiguraDibujo::Tipo::Elipse: {
        // The radius runs along the longer axis; the aspect shortens the other one.
        const double r = px(f.x2, pixelesPorTwip);
        const double aspecto = f.y2 > 0 ? f.y2 : 1.0;
        const double rx = aspecto <= 1 ? r : r / aspecto;
        const double ry = aspecto <= 1 ? r * aspecto : r;
        if (f.relleno) {
          // Outline and fill of one colour as one shape, so the merge pen ORs it only once.
          p.setPen(Qt::NoPen);
          const double borde = f.grosor / 2.0;
          p.drawEllipse(a, rx + borde, ry + borde);
        } else {
          p.drawEllipse(a, rx, ry);
        }
        break;
      }
      case FiguraDibujo::Tipo::Texto:
        break;
    }
  }
  return img;
}

}  // namespace Lienzo
