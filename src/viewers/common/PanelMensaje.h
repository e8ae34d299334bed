#pragma once

#include <QFrame>
#include <QLabel>
#include <array>

// The viewer's message panel `Mensaje`: a box `Mensajito` holding three lines `Lineas`(0 to 2).
// A one-line message uses the middle line alone, a two-line message the outer two. Showing
// repaints at once, since the work that follows handles no events.
class PanelMensaje : public QFrame {
  Q_OBJECT
 public:
  explicit PanelMensaje(QWidget* padre);

  void muestraUna(const QByteArray& texto1252);
  void muestraDos(const QByteArray& primera1252, const QByteArray& tercera1252);
  void oculta();

  // Centred on the screen of the window, in the window's coordinates.
  void centra(const QRect& pantalla);

  QLabel* linea(int i) const { return Lineas[i]; }

 private:
  void muestra();

  QFrame* Mensajito;
  std::array<QLabel*, 3> Lineas;
};
