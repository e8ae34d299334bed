/*
 * Reads records one at a time from a position, advancing past each 4-byte little-endian header and
 * its data.
 */
#include "platform/hoja/LectorRegistros.h"

#include <QString>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/ErrorHoja.h"

LectorRegistros::LectorRegistros(const QByteArray& flujo, qsizetype desde) : flujo_(flujo), pos_(desde) {}

quint16 LectorRegistros::tipoSiguiente() const { return fin() ? 0 : BytesLE::u16(flujo_, pos_); }

RegistroBiff LectorRegistros::siguiente() {
  if (pos_ < 0 || fin()) throw ErrorHoja(QStringLiteral("libro cortado: falta un registro"));
  RegistroBiff r;
  r.tipo = BytesLE::u16(flujo_, pos_);
  const quint16 largo = BytesLE::u16(flujo_, pos_ + 2);
  // A record whose stated length runs past the stream is refused before anything is copied, and
  // pos_ stays where it was.
  if (pos_ + 4 + largo > flujo_.size())
    throw ErrorHoja(QStringLiteral("libro cortado: registro %1 incompleto").arg(r.tipo, 4, 16, QChar('0')));
  r.datos = flujo_.mid(pos_ + 4, largo);
  pos_ += 4 + largo;
  return r;
}
