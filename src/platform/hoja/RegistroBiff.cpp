#include "platform/hoja/RegistroBiff.h"

#include "platform/hoja/BytesLE.h"

void RegistroBiff::escribeEn(QByteArray& flujo) const {
  BytesLE::anade16(flujo, tipo);
  BytesLE::anade16(flujo, static_cast<quint16>(datos.size()));
  flujo.append(datos);
}
