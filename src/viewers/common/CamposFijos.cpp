/*
 * Pads a byte string with blanks to a fixed width, on the right or on the left, and returns a
 * longer value unchanged.
 */
#include "viewers/common/CamposFijos.h"

namespace CamposFijos {

QByteArray Izquierda(const QByteArray& valor, int ancho) {
  if (valor.size() >= ancho) return valor;
  return valor + QByteArray(ancho - valor.size(), ' ');
}

QByteArray Derecha(const QByteArray& valor, int ancho) {
  if (valor.size() >= ancho) return valor;
  return QByteArray(ancho - valor.size(), ' ') + valor;
}

}  // namespace CamposFijos
