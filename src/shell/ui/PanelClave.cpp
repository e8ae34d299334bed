/*
 * Builds the PIN pad once and leaves it hidden. Coloca places it by a layout, and Abre clears the
 * marks and starts an EntradaClave entry with its destination. Characters arrive as key presses
 * filtered on the boxes or as keypad clicks, and both go through Toma. Toma feeds
 * EntradaClave::Teclea, marks the box, and moves focus or calls Comprueba once the entry is full.
 * Comprueba checks the entry, announces the doctor and emits comprobada, then emits acceso on a
 * right PIN or closes the pad on a wrong one.
 */
#include "shell/ui/PanelClave.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/ImagenSvg.h"
#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/Twips.h"
#include "platform/sonido/Sonido.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

// A missing drawing yields a transparent square icon of the same size, so the button's layout does
// not change.
QIcon icono(const QString& imagen, int lado) {
  QPixmap p = ImagenSvg::dibujada(CuadroImagen::recurso(imagen), QSize(lado, lado), 1.0);
  if (p.isNull()) {
    p = QPixmap(lado, lado);
    p.fill(Qt::transparent);
  }
  return QIcon(p);
}

}  // namespace

PanelClave::PanelClave(const SuiteInstalada& suite, PacienteYDoctor& actual, PreferenciasZEL& preferencias,
                       const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre)
    : QWidget(padre),
      suite_(suite),
      actual_(actual),
      preferencias_(preferencias),
      textos_(textos),
      mensajes_(mensajes) {
  setObjectName("FrmClave");
  ponFondo(this, QColor(7, 25, 45));

  ConClave = new QWidget(this);
  ConClave->setObjectName("ConClave");
  ponRect(ConClave, DisenoMenu::kConClave);
  QFont marcas(QStringLiteral("DejaVu Sans"));
  marcas.setPointSizeF(16);
  // The boxes are read-only, and the filter on each box sees every key first, so typed text never
  // lands in them.
  for (int i = 0; i < EntradaClave::kLargo; ++i) {
    Clave[i] = new QLineEdit(ConClave);
    Clave[i]->setObjectName(QStringLiteral("Clave(%1)").arg(i));
    Clave[i]->setReadOnly(true);
    Clave[i]->setAlignment(Qt::AlignCenter);
    Clave[i]->setFont(marcas);
    Clave[i]->setContextMenuPolicy(Qt::NoContextMenu);
    ponRect(Clave[i], 560.0 * i, 0, 495, 495);
    Clave[i]->installEventFilter(this);
  }

  LblClave = new QLabel(QStringLiteral("Clave"), this);
  LblClave->setObjectName(Controles::Elemento(Controles::LblClave, 0));
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(14.25);
  f.setBold(true);
  LblClave->setFont(f);
  ponTexto(LblClave, QColor(233, 237, 244));

  Teclado = new QFrame(this);
  Teclado->setObjectName("Teclado");
  Teclado->setFrameShape(QFrame::Panel);
  Teclado->setFrameShadow(QFrame::Raised);
  Teclado->setAutoFillBackground(true);
  ponRect(Teclado, DisenoMenu::kTeclado);
  QFont cifras(QStringLiteral("Arial"));
  cifras.setPointSizeF(18);
  cifras.setBold(true);
  // 1 2 3 / 4 5 6 / 7 8 9 / back 0 cancel
  const int orden[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};
  for (int pos = 0; pos < 12; ++pos) {
    const int k = orden[pos];
    auto* b = new QPushButton(Teclado);
    b->setObjectName(QStringLiteral("Tecla(%1)").arg(k));
    // The keys take no focus, so a click leaves the focus on the current PIN box.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(cifras);
    // Position 4 is column 1, row 1: left 90+825=915, top 87+822=909.
    ponRect(b, 90 + 825.0 * (pos % 3), 87 + 822.0 * (pos / 3), 735, 735);
    if (k <= 9) {
      b->setText(QString::number(k));
    } else {
      const int lado = Twips::aPixeles(495);
      b->setIcon(icono(k == 10 ? "ImgAtras0" : "ImgCancela0", lado));
      b->setIconSize(QSize(lado, lado));
    }
    connect(b, &QPushButton::clicked, this, [this, k] { TeclaClic(k); });
    // Tecla is indexed by key code, not by grid position.
    Tecla[k] = b;
  }
  Teclado->hide();
  hide();
}

void PanelClave::Coloca(const DisenoMenu::Disposicion& d) {
  // Coloca leaves the pad hidden with the keypad closed; Abre is what shows it.
  hide();
  ponRect(this, d.FrmClave);
  Teclado->hide();
  ponRect(Teclado, d.Teclado);
  ponRect(ConClave, d.ConClave);
  // The label is sized to its current text and font before being placed.
  LblClave->adjustSize();
  ponLugar(LblClave, d.LeftLblClave, d.TopLblClave);
}

void PanelClave::Abre(bool destino) {
  // Clearing the marks and the waiting flag lets a pad closed mid-entry or mid-notice start
  // afresh.
  for (int i = 0; i < EntradaClave::kLargo; ++i) Marca(i, false);
  esperando_ = false;
  show();
  raise();
  Entrada.Abre(destino);
  // Focus on the first box so keyboard input goes through the event filter.
  Clave[0]->setFocus();
}

void PanelClave::Marca(int i, bool tecleada) {
  // An index outside 0..kLargo-1 does nothing.
  if (i < 0 || i >= EntradaClave::kLargo) return;
  Clave[i]->setText(QString(QChar(tecleada ? kMarcaTecleada : kMarcaVacia)));
  // repaint draws the mark at once, before any check that follows in the same call.
  Clave[i]->repaint();
}

void PanelClave::Enfoca() {
  // A digit index at or past kLargo moves no focus.
  if (Entrada.DigitoClave < EntradaClave::kLargo && Clave[Entrada.DigitoClave]->isVisible())
    Clave[Entrada.DigitoClave]->setFocus();
}

void PanelClave::Toma(unsigned char c, bool enTeclado) {
  // The box index is read before Teclea advances it, so the mark lands on the box just filled.
  const int caja = Entrada.DigitoClave;
  const EntradaClave::Paso paso = Entrada.Teclea(c);
  if (paso == EntradaClave::Paso::NoTomada) return;
  Marca(caja, true);
  if (paso == EntradaClave::Paso::Siguiente)
    Enfoca();
  else
    Comprueba(enTeclado);
}

void PanelClave::Comprueba(bool enTeclado) {
  const EntradaClave::Comprobacion c = Entrada.Comprueba(suite_, actual_, preferencias_.Valores);
  actual_.AnunciaDoctor();
  emit comprobada(c.grabacion);
  if (c.correcta) {
    // With keyboard entry, pending events are processed before the pad hides.
    if (!enTeclado) QCoreApplication::processEvents();
    hide();
    emit acceso(Entrada.DestinoClave);
    return;
  }
  Sonido::reproduce(suite_.SonidoPlop);
  // A wrong PIN typed on the keyboard closes the pad right after the sound; only the keypad shows
  // the notice.
  if (!enTeclado) {
    hide();
    return;
  }
  // The keypad shows the notice for one second while the window goes on working; the pad
  // takes no key meanwhile.
  esperando_ = true;
  mensajes_.MuestraMensaje(textos_.Men[26], MensajesZEL::Cierre::Llamador);
  // If Abre reopens the pad within the second, it has cleared esperando_, so this pending timer
  // does nothing.
  QTimer::singleShot(1000, this, [this] {
    if (!esperando_) return;
    esperando_ = false;
    mensajes_.OcultaMensaje();
    hide();
  });
}

void PanelClave::Retrocede() {
  Entrada.Retrocede();
  Marca(Entrada.DigitoClave, false);
  Enfoca();
}

void PanelClave::TeclaClic(int k) {
  // While the notice holds or once the entry is complete, keypad clicks are ignored.
  if (esperando_ || Entrada.completa()) return;
  if (k <= 9) {
    Toma(static_cast<unsigned char>('0' + k), true);
  } else if (k == 10) {
    Retrocede();
  } else {
    hide();
    emit cancelada();
  }
}

void PanelClave::mousePressEvent(QMouseEvent* ev) {
  Teclado->show();
  Teclado->raise();
  Enfoca();
  ev->accept();
}

bool PanelClave::eventFilter(QObject* objeto, QEvent* ev) {
  if (ev->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, ev);
  bool esCaja = false;
  // Only key presses on the four boxes are handled here; any other watched object gets the default
  // filtering.
  for (QLineEdit* c : Clave) esCaja = esCaja || c == objeto;
  if (!esCaja) return QWidget::eventFilter(objeto, ev);

  auto* k = static_cast<QKeyEvent*>(ev);
  // During the notice every key on the boxes is swallowed, Esc included.
  if (esperando_) return true;
  if (k->key() == Qt::Key_Escape) {
    Sonido::reproduce(suite_.SonidoPlop);
    hide();
    emit escape();
    return true;
  }
  if (k->key() == Qt::Key_Backspace) {
    Retrocede();
    return true;
  }
  const QString t = k->text();
  if (t.size() != 1 || !t[0].isPrint()) return false;  // Tab and the other keys move on as usual
  // A character that is not a PIN character changes nothing either: the box shows no text.
  Toma(static_cast<unsigned char>(Texto1252::desdeUnicode(t).at(0)), false);
  return true;
}
