/*
 * Links the notice panel to the message service: it registers itself with the service when built,
 * clears that registration when destroyed, and maps the service's closing choice onto the panel's
 * own.
 */
#include "shell/ui/PanelMensajeZEL.h"

namespace {

// Only Reloj keeps the timer; every other choice leaves the closing to the caller.
PanelMensaje::Cierre cierre(MensajesZEL::Cierre c) {
  return c == MensajesZEL::Cierre::Reloj ? PanelMensaje::Cierre::Reloj : PanelMensaje::Cierre::Llamador;
}

}  // namespace

PanelMensajeZEL::PanelMensajeZEL(MensajesZEL& servicio, QWidget* padre)
    : PanelMensaje(padre), servicio_(servicio) {
  servicio_.PonPanel(this);
}

PanelMensajeZEL::~PanelMensajeZEL() { servicio_.PonPanel(nullptr); }

void PanelMensajeZEL::Muestra(const QByteArray& texto, MensajesZEL::Cierre c) {
  MuestraMensaje(texto, cierre(c));
}

void PanelMensajeZEL::Muestra(const QByteArray& arriba, const QByteArray& abajo, MensajesZEL::Cierre c) {
  MuestraMensaje(arriba, abajo, cierre(c));
}

void PanelMensajeZEL::Oculta() { oculta(); }
