#pragma once

#include "platform/interfaz/PanelMensaje.h"
#include "window/MensajesZEL.h"

// ZEL_Test's message panel, which shows the notices of the message service: it gives itself
// to the service when built and takes itself back when destroyed.
class PanelMensajeZEL : public PanelMensaje, public MensajesZEL::Panel {
 public:
  PanelMensajeZEL(MensajesZEL& servicio, QWidget* padre);
  ~PanelMensajeZEL() override;

  void Muestra(const QByteArray& texto, MensajesZEL::Cierre cierre) override;
  void Muestra(const QByteArray& arriba, const QByteArray& abajo, MensajesZEL::Cierre cierre) override;
  void Oculta() override;

 private:
  MensajesZEL& servicio_;
};
