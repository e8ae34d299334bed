#pragma once

#include <QFrame>
#include <array>

#include "preferences/DisenoPreferencias.h"
#include "preferences/PreferenciasZEL.h"
#include "window/TextosZEL.h"

class QLabel;
class QLineEdit;

// The screen-size frame Frame5 of the preferences panel: the examination screen's width
// and height in the boxes Prefe(0) and Prefe(1), with their captions and the unit label
// LbInches that switches between centimetres and inches. What the boxes hold is kept in
// the preferences as it is typed; the screen redraws the preview as the frame signals.
class PanelTamano : public QFrame {
  Q_OBJECT

 public:
  PanelTamano(PreferenciasZEL& preferencias, const TextosZEL& textos, QWidget* frmPrefe);

  void Abre(const DisenoPreferencias::Disposicion& d);
  // The boxes and the unit show what the preferences hold.
  void MuestraTamano();

 signals:
  // A box left: the sizes taken from the boxes, swatches and preview redone.
  void cajaEditada(int i);
  // Enter in a box: swatches, scale, layout and preview anew.
  void introEnCaja(int i);
  // A click on a caption or a box: the slider for that size.
  void tamanoClic(int i);
  // Enter refused the text of box i; the box shows the size in force again.
  void tamanoRechazado(int i, const QByteArray& texto);

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void LbInches_Click();
  void PonUnidad();

  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;

  std::array<QLabel*, 2> Label1{};
  std::array<QLineEdit*, 2> Prefe{};
  QLabel* LbInches = nullptr;
};
