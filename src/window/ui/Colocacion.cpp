/*
 * Places and sizes widgets in twips, using Twips for the conversion to and from pixels, and reads
 * their geometry back in twips. It also turns the window system's BGR values into QColor through
 * Tema, and sets palette colours. ponFondo and ponTexto choose palette roles by widget kind: every
 * widget gets the window roles, buttons also get the button roles, and line edits, scroll areas
 * and spin boxes also get the base and text roles.
 */
#include "window/ui/Colocacion.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QWidget>

#include "platform/interfaz/Twips.h"
#include "window/ColoresTema.h"

namespace Colocacion {

void ponRect(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(Twips::rectangulo(left, top, width, height));
}
void ponRect(QWidget* w, const DisenoMenu::Rect& r) { ponRect(w, r.Left, r.Top, r.Width, r.Height); }
void ponLugar(QWidget* w, double left, double top) { w->move(Twips::aPixeles(left), Twips::aPixeles(top)); }

double ancho(const QWidget* w) { return Twips::desdePixeles(w->width()); }
double alto(const QWidget* w) { return Twips::desdePixeles(w->height()); }
double izquierda(const QWidget* w) { return Twips::desdePixeles(w->x()); }
double arriba(const QWidget* w) { return Twips::desdePixeles(w->y()); }

QRect lugarEnVentana(const QWidget* w) {
  // A null widget also gives the empty rectangle.
  if (!w || !w->isVisible()) return {};
  // The offset is measured from the top-level window, not from the parent.
  return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QColor color(std::uint32_t bgr) { return QColor(Tema::Rojo(bgr), Tema::Verde(bgr), Tema::Azul(bgr)); }

namespace {
bool esCaja(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}
}  // namespace

// Only the roles the control itself paints with: a panel's colours reach its captions, not
// the text boxes and buttons inside it.
void ponFondo(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  if (qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Button, c);
  if (esCaja(w)) p.setColor(QPalette::Base, c);
  w->setPalette(p);
  // Without auto-fill, the Window colour set above would not be painted behind the widget.
  w->setAutoFillBackground(true);
}

void ponTexto(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  // A disabled control's text halfway to its background, so that it looks disabled.
  const auto pon = [&p](QPalette::ColorRole papel, QPalette::ColorRole fondo, const QColor& c) {
    p.setColor(papel, c);
    // Reads the background as it stands in p, so calling ponFondo before ponTexto makes disabled
    // text blend toward the new background.
    const QColor f = p.color(QPalette::Disabled, fondo);
    // Integer halves: black text on a white disabled background gives (127,127,127).
    p.setColor(QPalette::Disabled, papel,
               QColor((c.red() + f.red()) / 2, (c.green() + f.green()) / 2, (c.blue() + f.blue()) / 2));
  };
  pon(QPalette::WindowText, QPalette::Window, c);
  if (qobject_cast<QAbstractButton*>(w)) pon(QPalette::ButtonText, QPalette::Button, c);
  if (esCaja(w)) pon(QPalette::Text, QPalette::Base, c);
  w->setPalette(p);
}

}  // namespace Colocacion
