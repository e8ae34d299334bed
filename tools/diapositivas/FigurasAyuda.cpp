/*
 * Draws schematic help-slide figures of four program screens with QPainter. Lienzo wraps a
 * painter, a target box and an image-lookup callback. Figures are laid out in units of a 1000 ×
 * 562.5 frame that Lienzo scales to the box's width, and it supplies helpers for the window,
 * panels, fields, caption strokes, images and text. ProporcionFigura gives callers the
 * height-to-width ratio for sizing the box. DibujaFigura dispatches by name between save and
 * restore, so the caller's painter state comes back unchanged.
 */
#include "FigurasAyuda.h"

#include <QFont>
#include <QPainterPath>

namespace {

// Every figure is a window of 16:9 drawn in its own units, 1000 wide and 562.5 high.
constexpr double kAncho = 1000;
// 562.5 is 1000 × 9/16. ProporcionFigura returns this ratio so that a box sized with it keeps y
// units on the same scale as x units.
constexpr double kAlto = 562.5;

const QColor kVentana(9, 30, 54);
const QColor kBordeVentana(55, 105, 155);
const QColor kPanel(16, 45, 78);
const QColor kBordePanel(45, 90, 138);
const QColor kCampo(236, 242, 248);
const QColor kRaya(255, 255, 255, 70);

// Holds references to the painter and to the callback, so both must outlive the Lienzo.
// DibujaFigura keeps all three within one call.
class Lienzo {
 public:
  Lienzo(QPainter& p, const QRectF& caja, const BuscaImagen& imagen) : p_(p), caja_(caja), imagen_(imagen) {}

  // Both axes use the width-based factor k, so a box 2000 wide gives k = 2. r(31, 14, 173, 48)
  // then becomes a rectangle at the box origin plus (62, 28), 346 by 96.
  QRectF r(double x, double y, double w, double h) const {
    const double k = caja_.width() / kAncho;
    return QRectF(caja_.x() + x * k, caja_.y() + y * k, w * k, h * k);
  }
  double k() const { return caja_.width() / kAncho; }

  // Border pens here and in panel and campo have fixed widths that are not multiplied by k, unlike
  // the caption strokes and the text. The window is inset by one unit on each side of the frame.
  void ventana() {
    p_.setPen(QPen(kBordeVentana, 2));
    p_.setBrush(kVentana);
    p_.drawRoundedRect(r(1, 1, kAncho - 2, kAlto - 2), 10 * k(), 10 * k());
  }
  void panel(const QRectF& c, const QColor& fondo = kPanel) {
    p_.setPen(QPen(kBordePanel, 1.2));
    p_.setBrush(fondo);
    p_.drawRoundedRect(c, 6 * k(), 6 * k());
  }
  void campo(const QRectF& c) {
    p_.setPen(QPen(QColor(120, 150, 180), 1));
    p_.setBrush(kCampo);
    p_.drawRoundedRect(c, 3 * k(), 3 * k());
  }
  // A grey stroke standing for a caption, whatever the language.
  void raya(double x, double y, double w, const QColor& color = kRaya, double grueso = 7) {
    // Stroke thickness scales with k, and round caps make a short stroke read as a word.
    p_.setPen(QPen(color, grueso * k(), Qt::SolidLine, Qt::RoundCap));
    // r with zero size is used only to map a frame point to box coordinates.
    p_.drawLine(QPointF(r(x, y, 0, 0).topLeft()), QPointF(r(x + w, y, 0, 0).topLeft()));
  }
  void dibujo(const QString& nombre, const QRectF& c) {
    // The callback is asked for an image of the target size. A null image skips the figure part.
    const QImage i = imagen_(nombre, c.size().toSize());
    // drawImage places the image at its own size from the target's top-left, so the requested size
    // only matters if the callback returns it.
    if (!i.isNull()) p_.drawImage(c.topLeft(), i);
  }
  void texto(const QRectF& c, const QString& t, double tam, const QColor& color, bool negrita = true,
             int alineacion = Qt::AlignCenter) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // The font size is in pixels scaled by k, with a floor of 1 so very small boxes still get a
    // valid font.
    f.setPixelSize(qMax(1, qRound(tam * k())));
    f.setBold(negrita);
    p_.setFont(f);
    p_.setPen(color);
    p_.drawText(c, alineacion, t);
  }
  QPainter& p() { return p_; }

 private:
  QPainter& p_;
  QRectF caja_;
  const BuscaImagen& imagen_;
};

// The main menu in the proportions of the window layout: ID box and new-patient button at
// the top left, the emblem in the middle, help and date at the right, ten buttons below.
void FiguraMenu(Lienzo& l) {
  l.ventana();
  const QRectF id = l.r(31, 14, 173, 48);
  l.dibujo(QStringLiteral("Boton"), id);
  l.texto(l.r(38, 14, 40, 48), QStringLiteral("ID:"), 17, Qt::white);
  l.campo(l.r(84, 24, 108, 28));
  l.texto(l.r(84, 24, 108, 28), QStringLiteral("1024"), 15, QColor(20, 40, 70));
  const QRectF nuevo = l.r(31, 70, 173, 48);
  l.dibujo(QStringLiteral("Boton"), nuevo);
  l.dibujo(QStringLiteral("ImgNuevo1"), l.r(40, 76, 36, 36));
  l.raya(88, 94, 96);
  l.dibujo(QStringLiteral("LogoPrograma1"), l.r(31, 166, 48, 48));
  l.dibujo(QStringLiteral("Escudo"), l.r(417, 28, 166, 166));
  l.texto(l.r(790, 4, 160, 22), QStringLiteral("Zel Test 4.0"), 14, QColor(224, 224, 224));
  l.dibujo(QStringLiteral("ImgAyuda1"), l.r(838, 30, 54, 54));
  l.p().setPen(Qt::NoPen);
  l.p().setBrush(QColor(0, 0, 255));
  l.p().drawRoundedRect(l.r(815, 92, 100, 32), 3 * l.k(), 3 * l.k());
  l.raya(832, 108, 66, QColor(255, 255, 192), 6);
  // Ten buttons in two columns and five rows. i = 5 goes to the right column (x2 = 539) in row 2,
  // y = 235 + 2 × 48 = 331.
  const double w = 306, h = 48, x1 = 155, x2 = 539, y0 = 235;
  for (int i = 0; i < 10; ++i) {
    const double x = i % 2 == 0 ? x1 : x2, y = y0 + (i / 2) * h;
    l.dibujo(QStringLiteral("Boton"), l.r(x, y, w, h));
    l.texto(l.r(x + 18, y, 40, h), QString::number(i) + u'.', 17, Qt::white, true,
            Qt::AlignVCenter | Qt::AlignLeft);
    // Caption lengths vary between 110 and 199 units. i = 3 gives 110 + 111 % 90 = 131.
    l.raya(x + 56, y + h / 2, 110 + (i * 37) % 90);
  }
}

// The PIN pad: four boxes in the middle (two typed), the keypad at the right.
void FiguraTeclado(Lienzo& l, const QString& rotulo) {
  l.ventana();
  l.texto(l.r(130, 150, 380, 60), rotulo, 38, Qt::white);
  for (int i = 0; i < 4; ++i) {
    const QRectF c = l.r(140 + i * 92, 225, 76, 86);
    l.campo(c);
    l.p().setPen(Qt::NoPen);
    l.p().setBrush(QColor(20, 40, 70));
    // The first two boxes show large dots and the other two small ones.
    const double radio = (i < 2 ? 14 : 6) * l.k();
    l.p().drawEllipse(c.center(), radio, radio);
  }
  const QRectF teclado = l.r(640, 70, 300, 420);
  l.panel(teclado);
  const QString teclas = QStringLiteral("123456789");
  // Twelve keys in three columns and four rows. Indices 0 to 8 take the digits 1 to 9, 9 and 11
  // show the back and cancel images, and 10 is the digit 0.
  for (int i = 0; i < 12; ++i) {
    const double x = 660 + (i % 3) * 92, y = 88 + (i / 3) * 100;
    const QRectF c = l.r(x, y, 80, 84);
    if (i == 9 || i == 11) {
      l.p().setPen(QPen(QColor(150, 170, 190), 1));
      l.p().setBrush(QColor(230, 233, 237));
      l.p().drawRoundedRect(c, 6 * l.k(), 6 * l.k());
      l.dibujo(i == 9 ? QStringLiteral("ImgAtras1") : QStringLiteral("ImgCancela1"),
               l.r(x + 12, y + 14, 56, 56));
      continue;
    }
    l.p().setPen(QPen(QColor(150, 170, 190), 1));
    l.p().setBrush(QColor(230, 233, 237));
    l.p().drawRoundedRect(c, 6 * l.k(), 6 * l.k());
    // teclas[i] is only read for i below 9, because 9 and 11 left the loop earlier and 10 takes
    // "0".
    l.texto(c, i == 10 ? QStringLiteral("0") : QString(teclas[i]), 30, QColor(20, 30, 45));
  }
}

// Patient management: the left panel with the toolbar, the ID and name boxes and the
// list; the right panel with the two views, the report buttons and the report board.
void FiguraGestion(Lienzo& l) {
  l.ventana();
  l.panel(l.r(8, 8, 330, 34), QColor(20, 60, 105));
  l.raya(24, 25, 200, QColor(255, 255, 255, 150));
  l.panel(l.r(8, 54, 376, 500));
  const char* botones[] = {"ImgBusca1", "ImgBuscaNom1", "ImgListaID1", "ImgNuevo1",
                           "ImgEdit1",  "ImgAyuda1",    "ImgVale1"};
  // Seven toolbar images, 44 units wide and set 50 apart, from x = 22 to x = 366.
  for (int i = 0; i < 7; ++i) l.dibujo(QString::fromLatin1(botones[i]), l.r(22 + i * 50, 66, 44, 44));
  l.texto(l.r(22, 126, 40, 30), QStringLiteral("ID:"), 15, Qt::white, true, Qt::AlignVCenter | Qt::AlignLeft);
  l.campo(l.r(66, 126, 140, 30));
  l.texto(l.r(66, 126, 140, 30), QStringLiteral("1024"), 15, QColor(20, 40, 70));
  l.raya(26, 180, 30);
  l.campo(l.r(66, 166, 300, 30));
  l.campo(l.r(22, 210, 344, 330));
  for (int i = 0; i < 9; ++i) {
    const double y = 228 + i * 34;
    // Row 2 is shown selected: a blue bar behind it and lighter strokes.
    if (i == 2) {
      l.p().setPen(Qt::NoPen);
      l.p().setBrush(QColor(46, 115, 186));
      l.p().drawRect(l.r(24, y - 13, 340, 26));
    }
    const QColor c = i == 2 ? QColor(255, 255, 255, 230) : QColor(40, 60, 90, 150);
    l.raya(36, y, 70, c, 6);
    // Name strokes vary with i: i = 4 gives 120 + 164 % 110 = 174 units.
    l.raya(124, y, 120 + (i * 41) % 110, c, 6);
  }
  l.panel(l.r(396, 54, 596, 500));
  l.panel(l.r(412, 66, 120, 34), QColor(255, 255, 192));
  l.panel(l.r(544, 66, 120, 34), QColor(225, 230, 236));
  l.dibujo(QStringLiteral("ImgClip1"), l.r(812, 62, 44, 44));
  l.dibujo(QStringLiteral("ImgPrint1"), l.r(862, 62, 44, 44));
  l.dibujo(QStringLiteral("ImgExcel1"), l.r(912, 62, 44, 44));
  l.campo(l.r(412, 120, 170, 420));
  for (int i = 0; i < 6; ++i) l.raya(428, 140 + i * 32, 120, QColor(40, 60, 90, 150), 6);
  l.campo(l.r(596, 120, 380, 130));
  for (int i = 0; i < 3; ++i) l.raya(612, 140 + i * 32, 200 + i * 40, QColor(40, 60, 90, 150), 6);
  // The report board, one page of result texts.
  l.p().setPen(QPen(QColor(120, 150, 180), 1));
  l.p().setBrush(QColor(250, 250, 240));
  l.p().drawRoundedRect(l.r(596, 262, 380, 278), 3 * l.k(), 3 * l.k());
  for (int i = 0; i < 7; ++i)
    l.raya(616 + (i % 3 == 0 ? 0 : 16), 290 + i * 32, 150 + (i * 53) % 170, QColor(60, 60, 60, 140), 5);
}

// Preferences: the toolbar and the preview of the examination screen on the left, the
// panel of settings with the value slider on the right.
void FiguraPreferencias(Lienzo& l) {
  l.ventana();
  l.panel(l.r(8, 8, 330, 34), QColor(20, 60, 105));
  l.raya(24, 25, 160, QColor(255, 255, 255, 150));
  l.panel(l.r(8, 54, 420, 500));
  const char* botones[] = {"ImgVale1", "ImgBina1", "ImgMetro1", "ImgAyuda1"};
  for (int i = 0; i < 4; ++i) l.dibujo(QString::fromLatin1(botones[i]), l.r(110 + i * 52, 66, 46, 46));
  // The preview: digits, letters, a fixation cross and a 1 cm ruler.
  const QRectF campo = l.r(24, 126, 388, 300);
  l.p().setPen(QPen(QColor(120, 150, 180), 1));
  l.p().setBrush(Qt::white);
  l.p().drawRect(campo);
  // Five columns 70 units apart, each with a digit from 3 to 7 above one of the letters E, H, K,
  // N, Z.
  for (int i = 0; i < 5; ++i) {
    l.p().setPen(QPen(Qt::black, 1));
    l.p().setBrush(Qt::NoBrush);
    l.p().drawRect(l.r(44 + i * 70, 142, 56, 50));
    l.texto(l.r(44 + i * 70, 142, 56, 50), QString::number(i + 3), 26, Qt::black);
    l.p().drawRect(l.r(44 + i * 70, 202, 56, 50));
    l.texto(l.r(44 + i * 70, 202, 56, 50), QString(QChar(u"EHKNZ"[i])), 26, Qt::black);
  }
  // The cross's arms are 60 units long and cross at (170, 300).
  l.p().setPen(QPen(Qt::black, 3 * l.k()));
  l.p().drawLine(l.r(140, 300, 0, 0).topLeft(), l.r(200, 300, 0, 0).topLeft());
  l.p().drawLine(l.r(170, 270, 0, 0).topLeft(), l.r(170, 330, 0, 0).topLeft());
  l.p().setPen(Qt::NoPen);
  l.p().setBrush(QColor(230, 40, 40, 200));
  // The two discs overlap by 28 units. Their alpha of 200 lets the overlap show both colours.
  l.p().drawEllipse(l.r(250, 268, 64, 64));
  l.p().setBrush(QColor(20, 170, 80, 200));
  l.p().drawEllipse(l.r(286, 268, 64, 64));
  // Nine cells 38 units wide alternate grey and white, starting grey.
  for (int i = 0; i < 9; ++i) {
    l.p().setPen(QPen(Qt::black, 1));
    l.p().setBrush(i % 2 ? QColor(255, 255, 255) : QColor(200, 200, 200));
    l.p().drawRect(l.r(44 + i * 38, 370, 38, 30));
  }
  l.campo(l.r(24, 440, 388, 100));
  l.panel(l.r(440, 54, 552, 500));
  // Colour mode and language frames.
  l.panel(l.r(456, 70, 250, 120), QColor(22, 58, 98));
  for (int i = 0; i < 3; ++i) {
    l.p().setPen(QPen(Qt::white, 1.5));
    // Only the first of the three options is filled, marking it as chosen.
    l.p().setBrush(i == 0 ? QBrush(QColor(127, 211, 255)) : Qt::NoBrush);
    l.p().drawEllipse(l.r(474, 90 + i * 32, 16, 16));
    l.raya(504, 98 + i * 32, 110 + i * 20);
  }
  l.panel(l.r(722, 70, 254, 120), QColor(22, 58, 98));
  l.campo(l.r(738, 88, 222, 86));
  // Screen size and colours.
  l.panel(l.r(456, 204, 520, 150), QColor(22, 58, 98));
  for (int i = 0; i < 2; ++i) {
    l.raya(474, 232 + i * 40, 150);
    l.campo(l.r(650, 220 + i * 40, 90, 26));
  }
  const QColor muestras[] = {QColor(0, 0, 0),     QColor(255, 255, 255), QColor(255, 0, 0),
                             QColor(0, 160, 255), QColor(255, 200, 0),   QColor(0, 200, 90)};
  // Six colour samples, 36 wide and 46 apart.
  for (int i = 0; i < 6; ++i) {
    l.p().setPen(QPen(QColor(200, 210, 220), 1));
    l.p().setBrush(muestras[i]);
    l.p().drawRect(l.r(474 + i * 46, 310, 36, 30));
  }
  // The value slider.
  l.panel(l.r(456, 370, 520, 90), QColor(22, 58, 98));
  l.dibujo(QStringLiteral("DatMenos"), l.r(470, 400, 34, 34));
  l.dibujo(QStringLiteral("LinTrab"), l.r(516, 410, 360, 14));
  // The slider knob sits on the track at x = 640, part way along its 360 units.
  l.dibujo(QStringLiteral("Deslizador"), l.r(640, 395, 26, 42));
  l.dibujo(QStringLiteral("DatMas"), l.r(888, 400, 34, 34));
  // Save and defaults.
  l.panel(l.r(456, 480, 250, 52), QColor(225, 230, 236));
  l.raya(500, 506, 160, QColor(40, 60, 90, 170));
  l.panel(l.r(722, 480, 254, 52), QColor(225, 230, 236));
  l.raya(766, 506, 166, QColor(40, 60, 90, 170));
}

}  // namespace

// Returns 0.5625 for the four known names and 0 for any other. A caller can thus size the box, and
// also tell that no figure exists for an unknown name.
double ProporcionFigura(const QString& nombre) {
  static const QStringList conocidas = {QStringLiteral("menu"), QStringLiteral("teclado"),
                                        QStringLiteral("gestion"), QStringLiteral("preferencias")};
  return conocidas.contains(nombre) ? kAlto / kAncho : 0;
}

// The name checks are separate ifs, but the names differ, so at most one figure is drawn. An
// unknown name draws nothing.
void DibujaFigura(QPainter& p, const QRectF& caja, const QString& nombre, const QString& rotulo,
                  const BuscaImagen& imagen) {
  // save and restore bracket the drawing, so pens, brushes and fonts set by the figures do not
  // leak to the caller.
  p.save();
  Lienzo l(p, caja, imagen);
  if (nombre == u"menu") FiguraMenu(l);
  if (nombre == u"teclado") FiguraTeclado(l, rotulo);
  if (nombre == u"gestion") FiguraGestion(l);
  if (nombre == u"preferencias") FiguraPreferencias(l);
  p.restore();
}
