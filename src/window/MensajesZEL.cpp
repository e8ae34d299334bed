/*
 * Each call goes to the panel when one has been set and does nothing otherwise.
 */
#include "window/MensajesZEL.h"

void MensajesZEL::MuestraMensaje(const QByteArray& texto, Cierre cierre) {
  if (panel_) panel_->Muestra(texto, cierre);
}

void MensajesZEL::MuestraMensaje(const QByteArray& arriba, const QByteArray& abajo, Cierre cierre) {
  if (panel_) panel_->Muestra(arriba, abajo, cierre);
}

void MensajesZEL::OcultaMensaje() {
  if (panel_) panel_->Oculta();
}
