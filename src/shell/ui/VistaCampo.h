#pragma once

#include <QWidget>

#include "shell/DisenoPreferencias.h"
#include "shell/PreferenciasZEL.h"

// The preview Campo of the examination screen, over the patient list of the preferences'
// left panel, drawn in the colours of the active colour mode at the scale of the screen
// size. Its drawing comes with its own work.
class VistaCampo : public QWidget {
  Q_OBJECT

 public:
  VistaCampo(const PreferenciasZEL& preferencias, QWidget* pantalla);

  void Abre(const DisenoPreferencias::Disposicion& d);

 signals:
  // A click on the preview at height y of its height `alto` (the same unit).
  void campoPulsado(double y, double alto);

 protected:
  void mousePressEvent(QMouseEvent* ev) override;

 private:
  const PreferenciasZEL& preferencias_;
};
