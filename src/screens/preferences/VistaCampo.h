#pragma once

#include <QImage>
#include <QWidget>

#include "preferences/DisenoCampo.h"
#include "preferences/DisenoPreferencias.h"
#include "preferences/PreferenciasZEL.h"

// The preview Campo of the examination screen, over the patient list of the preferences'
// left panel, drawn in the colours of the active colour mode at the scale of the screen
// size. The drawing is kept in an image, which the box shows until the next drawing.
class VistaCampo : public QWidget {
  Q_OBJECT

 public:
  VistaCampo(PreferenciasZEL& preferencias, QWidget* pantalla);

  void Abre(const DisenoPreferencias::Disposicion& d);
  // The whole preview anew for a window of the given size in twips, unless the drawing is
  // suspended; the box takes its place from the left panel. Returns whether it drew.
  bool DibujaCampo(const DisenoPreferencias::Disposicion& d, double anchoForm, double altoForm, bool aditivo);

  const QImage& imagen() const { return imagen_; }
  const DisenoCampo::Campo& campo() const { return campo_; }

 signals:
  // A click on the preview at height y of its height `alto` (the same unit).
  void campoPulsado(double y, double alto);

 protected:
  void paintEvent(QPaintEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;

 private:
  PreferenciasZEL& preferencias_;
  DisenoCampo::Campo campo_;
  QImage imagen_;
};
