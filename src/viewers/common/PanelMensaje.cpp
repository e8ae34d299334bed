/*
 * Builds the message panel from fixed twip geometry, coloured by a stylesheet keyed on object
 * names, and shows one or two lines of Windows-1252 text converted to Unicode. Each show raises
 * the panel and repaints it at once; hiding repaints the parent so the area it covered is drawn
 * again.
 */
#include "viewers/common/PanelMensaje.h"

#include "platform/Texto1252.h"
#include "platform/interfaz/Twips.h"

namespace {

constexpr int kAncho = 6600;
constexpr int kAlto = 1800;

}  // namespace

PanelMensaje::PanelMensaje(QWidget* padre) : QFrame(padre) {
  setObjectName(QStringLiteral("Mensaje"));
  setFrameShape(QFrame::Box);
  setLineWidth(2);
  setAutoFillBackground(true);
  // The selectors match the object names set on this frame and on Mensajito, so renaming either
  // frame drops its colours.
  setStyleSheet(
      QStringLiteral("#Mensaje { background: rgb(7, 25, 45); border: 2px solid rgb(200, 200, 200); }"
                     "#Mensajito { background: rgb(255, 255, 224); }"
                     "#Mensajito QLabel { color: rgb(7, 25, 45); }"));
  setGeometry(Twips::rectangulo(0, 0, kAncho, kAlto));
  Mensajito = new QFrame(this);
  Mensajito->setObjectName(QStringLiteral("Mensajito"));
  // The inner box sits 120 twips inside each edge, leaving the dark outer frame as a border.
  Mensajito->setGeometry(Twips::rectangulo(120, 120, kAncho - 240, kAlto - 240));
  QFont f(QStringLiteral("Arial"), 12);
  f.setBold(true);
  for (int i = 0; i < 3; ++i) {
    Lineas[i] = new QLabel(QStringLiteral("lineas %1").arg(i), Mensajito);
    Lineas[i]->setObjectName(QStringLiteral("Lineas%1").arg(i));
    Lineas[i]->setAlignment(Qt::AlignCenter);
    Lineas[i]->setFont(f);
    // The lines are 440 twips apart: tops at 160, 600 and 1040, each 400 twips high.
    Lineas[i]->setGeometry(Twips::rectangulo(120, 160 + i * 440, kAncho - 480, 400));
  }
  hide();
}

void PanelMensaje::muestraUna(const QByteArray& texto) {
  Lineas[0]->hide();
  Lineas[1]->setText(Texto1252::aUnicode(texto));
  Lineas[1]->show();
  Lineas[2]->hide();
  muestra();
}

void PanelMensaje::muestraDos(const QByteArray& primera, const QByteArray& tercera) {
  Lineas[0]->setText(Texto1252::aUnicode(primera));
  Lineas[0]->show();
  Lineas[1]->hide();
  Lineas[2]->setText(Texto1252::aUnicode(tercera));
  Lineas[2]->show();
  muestra();
}

void PanelMensaje::muestra() {
  show();
  raise();
  repaint();
}

void PanelMensaje::oculta() {
  hide();
  if (parentWidget()) parentWidget()->repaint();
}

void PanelMensaje::centra(const QRect& pantalla) {
  move((pantalla.width() - width()) / 2, (pantalla.height() - height()) / 2);
}
