/*
 * Shows and edits the examination screen's width and height in two boxes, with their captions and
 * a unit label. The boxes mirror their text into the preferences on each keystroke, and again on
 * Enter and when focus leaves. Enter hands the text to EdicionPrefe, then shows what it kept and
 * signals each refusal. Clicks on a caption or box ask the screen for the slider. A click on the
 * unit label switches between centimetres and inches.
 */
#include "screens/preferences/PanelTamano.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/Texto1252.h"
#include "preferences/EdicionPrefe.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;
namespace DP = DisenoPreferencias;

PanelTamano::PanelTamano(PreferenciasZEL& preferencias, const TextosZEL& textos, QWidget* frmPrefe)
    : QFrame(frmPrefe), preferencias_(preferencias), textos_(textos) {
  setObjectName(Controles::Frame5);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  const char* rotulos[2] = {"Anchura de la pantalla", "Altura de la pantalla"};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(QString::fromLatin1(rotulos[i]), this);
    Label1[i]->setObjectName(Controles::Elemento(Controles::Label1, i));
    Label1[i]->setCursor(Qt::PointingHandCursor);
    ponRect(Label1[i], DP::kLabel1[i]);
    // Captions, boxes and the unit label all report to eventFilter, which tells them apart by
    // pointer.
    Label1[i]->installEventFilter(this);
    Prefe[i] = new QLineEdit(this);
    Prefe[i]->setObjectName(Controles::Elemento(Controles::Prefe, i));
    Prefe[i]->setAlignment(Qt::AlignRight);
    ponRect(Prefe[i], DP::kPrefeTamano[i]);
    Prefe[i]->installEventFilter(this);
    // The preferences hold the box's text as typed, so that the slider, the keys and a
    // save see what the examiner sees.
    connect(Prefe[i], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { preferencias_.Valores.Prefe[i] = Texto1252::desdeUnicode(t); });
  }
  LbInches = new QLabel(QStringLiteral("cm"), this);
  LbInches->setObjectName(Controles::LbInches);
  LbInches->setCursor(Qt::PointingHandCursor);
  ponRect(LbInches, DP::kLbInches);
  LbInches->installEventFilter(this);
}

// Places every child from the layout d before refilling the boxes from the preferences, then shows
// the frame.
void PanelTamano::Abre(const DisenoPreferencias::Disposicion& d) {
  ponRect(this, d.Frame5);
  for (int i = 0; i < 2; ++i) {
    ponRect(Label1[i], d.Label1[i]);
    ponRect(Prefe[i], d.PrefeTamano[i]);
  }
  ponRect(LbInches, d.LbInches);
  MuestraTamano();
  show();
}

void PanelTamano::MuestraTamano() {
  for (int i = 0; i < 2; ++i) Prefe[i]->setText(Texto1252::aUnicode(preferencias_.Valores.Prefe[i]));
  PonUnidad();
}

void PanelTamano::PonUnidad() {
  // Inches read as entry 8 of the messages; centimetres are "cm" in every language.
  const QByteArray pulgadas = textos_.Men.value(8);
  // When message entry 8 is empty, the Spanish word is shown, so the label never goes blank in
  // inches.
  LbInches->setText(preferencias_.Valores.Pulgadas
                        ? Texto1252::aUnicode(pulgadas.isEmpty() ? QByteArray("pulgadas") : pulgadas)
                        : QStringLiteral("cm"));
}

void PanelTamano::LbInches_Click() {
  // The unit held in the preferences changes first; MuestraTamano then reloads both boxes and the
  // label from it.
  EdicionPrefe::CambiaUnidad(preferencias_.Valores);
  MuestraTamano();
}

bool PanelTamano::eventFilter(QObject* objeto, QEvent* ev) {
  // Box or caption 0 gives 0, box or caption 1 gives 1; the unit label and anything else give -1.
  const int i =
      objeto == Prefe[0] || objeto == Label1[0] ? 0 : (objeto == Prefe[1] || objeto == Label1[1] ? 1 : -1);
  if (ev->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
    if (objeto == LbInches) {
      LbInches_Click();
      return true;
    }
    if (i >= 0) emit tamanoClic(i);
    // A box still takes the click to place its cursor.
    return i >= 0 && objeto == Label1[i];
  }
  // Only the two boxes go past here; captions and the unit label fall to the base filter.
  if (i < 0 || objeto != Prefe[i]) return QFrame::eventFilter(objeto, ev);
  if (ev->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(ev);
    Preferencias& p = preferencias_.Valores;
    if (k->key() == Qt::Key_Escape) {
      EdicionPrefe::PulsaTecla(p, i, EdicionPrefe::kTeclaEsc);
      Prefe[i]->clear();
      // The key is still passed on to the box after it is cleared.
      return false;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // The box text is copied first, so PulsaTecla judges what is shown even if no edit signal
      // came.
      p.Prefe[i] = Texto1252::desdeUnicode(Prefe[i]->text());
      const EdicionPrefe::Tecla t = EdicionPrefe::PulsaTecla(p, i, EdicionPrefe::kTeclaIntro);
      MuestraTamano();
      // Refusals are signalled only after MuestraTamano, so each message appears over a box that
      // already shows the size in force.
      for (const EdicionPrefe::Rechazo& r : t.rechazos) emit tamanoRechazado(r.caja, r.texto);
      if (t.recalcula) emit introEnCaja(i);
      return true;
    }
    return false;
  }
  if (ev->type() == QEvent::FocusOut) {
    // The focus event is not swallowed; the box still loses focus normally.
    preferencias_.Valores.Prefe[i] = Texto1252::desdeUnicode(Prefe[i]->text());
    emit cajaEditada(i);
  }
  return QFrame::eventFilter(objeto, ev);
}
