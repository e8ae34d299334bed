#pragma once

#include <QByteArray>

// The message panel as the screens reach it: a notice of one line, on the middle line, or
// of two, on the outer lines, closed by the panel's own one-second timer or by the caller,
// who then hides it. The window gives the service its panel; until it has, and when the
// panel is gone, a notice goes nowhere.
class MensajesZEL {
 public:
  // Who closes the notice.
  enum class Cierre { Reloj, Llamador };

  // What shows the notices: the window's message panel.
  class Panel {
   public:
    virtual ~Panel() = default;
    virtual void Muestra(const QByteArray& texto, Cierre cierre) = 0;
    virtual void Muestra(const QByteArray& arriba, const QByteArray& abajo, Cierre cierre) = 0;
    virtual void Oculta() = 0;
  };

  void PonPanel(Panel* panel) { panel_ = panel; }

  void MuestraMensaje(const QByteArray& texto, Cierre cierre = Cierre::Reloj);
  void MuestraMensaje(const QByteArray& arriba, const QByteArray& abajo, Cierre cierre = Cierre::Reloj);
  // The notice hidden at once (one that its caller closes).
  void OcultaMensaje();

 private:
  Panel* panel_ = nullptr;
};
