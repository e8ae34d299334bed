/*
 * Builds the message panel from an Aspecto and shows one-line or two-line notices on it. The
 * constructor lays out, in twips, the frame, the field that lets clicks through and its three
 * labels. It also sets up a single-shot one-second timer that hides the panel and then emits
 * relojCumplido. Both MuestraMensaje overloads fill and show their lines, hide the others and hand
 * over to muestra, which shows, raises and repaints the panel and then starts or stops the timer.
 */
#include "platform/interfaz/PanelMensaje.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Texto1252.h"
#include "platform/interfaz/Twips.h"

namespace {

void ponColores(QWidget* w, QPalette::ColorRole rol, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(rol, c);
  w->setPalette(p);
}

}  // namespace

// Delegates with a default-constructed Aspecto, so the panel takes that struct's default measures
// and colours.
PanelMensaje::PanelMensaje(QWidget* padre) : PanelMensaje(padre, Aspecto()) {}

PanelMensaje::PanelMensaje(QWidget* padre, const Aspecto& a)
    : QFrame(padre), cierraConClic_(a.cierraConClic) {
  setObjectName(QStringLiteral("Mensaje"));
  if (a.borde.isValid()) {
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    ponColores(this, QPalette::WindowText, a.borde);
  } else {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
  }
  // Without a colour of its own, the panel takes the button colour of the palette it inherited.
  ponColores(this, QPalette::Window, a.fondo.isValid() ? a.fondo : palette().color(QPalette::Button));
  setAutoFillBackground(true);
  // The frame is the field plus a margin on every side: with the defaults, 4335 + 2·240 = 4815 by
  // 1335 + 2·240 = 1815 twips.
  setGeometry(Twips::rectangulo(0, 0, a.anchoCampo + 2 * a.margen, a.altoCampo + 2 * a.margen));

  auto* Mensajito = new QWidget(this);
  Mensajito->setObjectName(QStringLiteral("Mensajito"));
  ponColores(Mensajito, QPalette::Window,
             a.fondoCampo.isValid() ? a.fondoCampo : palette().color(QPalette::Base));
  Mensajito->setAutoFillBackground(true);
  Mensajito->setGeometry(Twips::rectangulo(a.margen, a.margen, a.anchoCampo, a.altoCampo));
  // Clicks on the field and the lines reach the panel.
  Mensajito->setAttribute(Qt::WA_TransparentForMouseEvents);

  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(12);
  f.setBold(true);
  // Each label starts with placeholder text and sits pasoLineas lower than the one before; its
  // object name comes from nombreLineas with the index filled in.
  for (int i = 0; i <= 2; ++i) {
    Lineas[i] = new QLabel(QStringLiteral("lineas %1").arg(i), Mensajito);
    Lineas[i]->setObjectName(a.nombreLineas.arg(i));
    Lineas[i]->setFont(f);
    Lineas[i]->setAlignment(Qt::AlignCenter);
    ponColores(Lineas[i], QPalette::WindowText, a.texto);
    Lineas[i]->setGeometry(Twips::rectangulo(a.izquierdaLineas, a.arribaLineas + a.pasoLineas * i,
                                             a.anchoCampo - 2 * a.izquierdaLineas, a.altoLineas));
  }

  mensajero = new QTimer(this);
  mensajero->setObjectName(QStringLiteral("mensajero"));
  mensajero->setInterval(1000);
  mensajero->setSingleShot(true);
  connect(mensajero, &QTimer::timeout, this, [this] {
    oculta();
    emit relojCumplido();
  });
  // The panel starts hidden; only muestra shows it.
  hide();
}

void PanelMensaje::MuestraMensaje(const QByteArray& texto, Cierre cierre) {
  Lineas[0]->clear();
  Lineas[0]->hide();
  Lineas[2]->clear();
  Lineas[2]->hide();
  Lineas[1]->setText(Texto1252::aUnicode(texto));
  Lineas[1]->show();
  muestra(cierre);
}

void PanelMensaje::MuestraMensaje(const QByteArray& arriba, const QByteArray& abajo, Cierre cierre) {
  Lineas[0]->setText(Texto1252::aUnicode(arriba));
  Lineas[0]->show();
  Lineas[2]->setText(Texto1252::aUnicode(abajo));
  Lineas[2]->show();
  Lineas[1]->clear();
  Lineas[1]->hide();
  muestra(cierre);
}

void PanelMensaje::muestra(Cierre cierre) {
  show();
  raise();
  repaint();
  // A second notice while one is up gets its own full second; one the caller closes
  // stops a pending tick.
  if (cierre == Cierre::Reloj)
    mensajero->start();
  else
    mensajero->stop();
}

void PanelMensaje::oculta() {
  hide();
  if (parentWidget()) parentWidget()->repaint();
}

void PanelMensaje::centra(const QRect& pantalla) {
  move((pantalla.width() - width()) / 2, (pantalla.height() - height()) / 2);
}

void PanelMensaje::mousePressEvent(QMouseEvent* ev) {
  // When the look does not close on a click, the press goes to QFrame as usual.
  if (!cierraConClic_) {
    QFrame::mousePressEvent(ev);
    return;
  }
  // The timer goes on: its tick still closes the new-patient box.
  hide();
  ev->accept();
}
