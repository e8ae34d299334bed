#pragma once

#include <QByteArray>
#include <QFrame>
#include <array>

class QLabel;
class QTimer;

// The message panel Mensaje: a notice of one or two lines in the middle of the window. A
// self-closing notice goes one second after it was shown; a click on it hides it sooner.
class PanelMensaje : public QFrame {
  Q_OBJECT

 public:
  explicit PanelMensaje(QWidget* padre);

  // Who closes the notice: its own one-second timer, or the caller.
  enum class Cierre { Reloj, Llamador };

  // One line, on the middle line.
  void MuestraMensaje(const QByteArray& texto, Cierre cierre = Cierre::Reloj);
  // Two lines, on the upper and the lower line.
  void MuestraMensaje(const QByteArray& arriba, const QByteArray& abajo, Cierre cierre = Cierre::Reloj);

  std::array<QLabel*, 3> Lineas{};
  QTimer* mensajero = nullptr;

 signals:
  // The one-second tick, which also closes the new-patient box.
  void relojCumplido();

 protected:
  void mousePressEvent(QMouseEvent* ev) override;

 private:
  void muestra(Cierre cierre);
};
