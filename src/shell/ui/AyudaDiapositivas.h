#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include "shell/PaseDiapositivas.h"

class Diapositiva;
class QWidget;

// The help slides on the window: one box per slide, created once and reused when the
// language changes, each picture at its own size with its page label drawn in.
class AyudaDiapositivas : public QObject {
  Q_OBJECT

 public:
  AyudaDiapositivas(PaseDiapositivas& pase, QWidget* ventana);

  // The counted slides, sized from their files; each picture is decoded when its slide is
  // first shown. A slide that cannot be read shows a blank page.
  void CargaDiapositivas(const QList<QString>& ficheros);
  // Centred on the window by the size of slide 2 (of slide 1 when it is the only one);
  // a slide larger than the window is shown scaled down to fit it.
  void Coloca(double anchoForm, double altoForm);
  void OcultaTodas();
  // The slide shown hidden and the help closed (a click on the menu beside it).
  void OcultaActual();
  void Muestra(int indice);
  // A help button with its start slide. The slides leave `libres` (the places of the shown
  // screen's help buttons in the window) uncovered, so that a second press can close them
  // at any window size.
  void PulsaAyuda(int inicio, const QList<QRect>& libres);

  // In pixels, the slide whose size places the slides and the menu's help: slide 2, or
  // slide 1 when it is the only one; no size without slides.
  QSize TamanoModelo() const;

 private:
  const Diapositiva* Modelo() const;
  void Pulsada(int indice, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  QImage Prepara(const QString& fichero, int j, const QSize& tamanoVacia, const QSize& tamano) const;
  // The box of slide j, the picture fitted to the window as it is now.
  QSize TamanoEnVentana(int j) const;
  void Decodifica(int j);
  void GuardaVecinas(int indice);

  PaseDiapositivas& pase_;
  QWidget* ventana_;
  QList<QString> ficheros_;
  QList<QSize> tamanos_;  // of the pictures, as their files give them
  QSize vacia_{640, 480};
  QList<QRect> libres_;
  QList<Diapositiva*> Ayuda;
};
