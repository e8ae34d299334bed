/*
 * Serializes a record as a 4-byte little-endian header, type then data length, followed by the
 * data.
 */
#include "platform/hoja/RegistroBiff.h"

#include <QtEndian>

void RegistroBiff::escribeEn(QByteArray& flujo) const {
  uchar cabecera[4];
  qToLittleEndian<quint16>(tipo, cabecera);
  qToLittleEndian<quint16>(static_cast<quint16>(datos.size()), cabecera + 2);
  flujo.append(reinterpret_cast<const char*>(cabecera), sizeof cabecera).append(datos);
}
