/*
 * Builds the notice panel: a raised frame with an inner field holding three centred lines.
 * One-line notices use the middle line and two-line notices the outer two. Each MuestraMensaje
 * fills and shows the lines it uses, clears and hides the rest, and then muestra raises the panel.
 * For Reloj, muestra also starts the single-shot one-second timer, whose timeout hides the panel
 * and emits relojCumplido. A click hides the panel and leaves the timer running.
 */
#include "shell/ui/PanelMensaje.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Texto1252.h"
#include "shell/DisenoMenu.h"
#include "shell/ui/Colocacion.h"

using namespace Colocacion;

PanelMensaje::PanelMensaje(QWidget* padre) : QFrame(padre) {
  setObjectName("Mensaje");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  ponFondo(this, palette().color(QPalette::Button));
  ponRect(this, DisenoMenu::kMensaje);

  auto* Mensajito = new QWidget(this);
  Mensajito->setObjectName("Mensajito");
  ponFondo(Mensajito, palette().color(QPalette::Base));
  ponRect(Mensajito, 240, 240, 4335, 1335);
  // Clicks on the inner field and the lines reach the panel, which closes.
  Mensajito->setAttribute(Qt::WA_TransparentForMouseEvents);

  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(12);
  f.setBold(true);
  for (int i = 0; i <= 2; ++i) {
    Lineas[i] = new QLabel(Mensajito);
    Lineas[i]->setObjectName(QStringLiteral("Lineas(%1)").arg(i));
    Lineas[i]->setFont(f);
    Lineas[i]->setAlignment(Qt::AlignCenter);
    ponTexto(Lineas[i], QColor(0, 0, 192));
    ponRect(Lineas[i], 120, 240 + 240.0 * i, 4095, 375);
  }

  mensajero = new QTimer(this);
  mensajero->setObjectName("mensajero");
  mensajero->setInterval(1000);
  // Single shot, so each start gives exactly one timeout.
  mensajero->setSingleShot(true);
  connect(mensajero, &QTimer::timeout, this, [this] {
    hide();
    emit relojCumplido();
  });
  // Hidden until the first notice.
  hide();
}

void PanelMensaje::MuestraMensaje(const QByteArray& texto, Cierre cierre) {
  Lineas[0]->clear();
  Lineas[0]->hide();
  Lineas[2]->clear();
  Lineas[2]->hide();
  // Texts arrive as byte arrays and go through Texto1252 before they are shown.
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
  // A second notice while one is up gets its own full second.
  if (cierre == Cierre::Reloj) mensajero->start();
}

void PanelMensaje::mousePressEvent(QMouseEvent* ev) {
  // The timer goes on: its tick still closes the new-patient box.
  hide();
  ev->accept();
}
