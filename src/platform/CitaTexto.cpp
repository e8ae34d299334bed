/*
 * Cuts the bytes before converting them, so a huge damaged item costs only kLargoCita bytes of
 * work.
 */
#include "platform/CitaTexto.h"

#include "platform/Texto1252.h"

QString CitaTexto(const QByteArray& texto) {
  const bool cortado = texto.size() > kLargoCita;
  QString r = Texto1252::aUnicode(texto.left(kLargoCita));
  for (QChar& c : r)
    if (!c.isPrint()) c = u'?';
  if (cortado) r += QStringLiteral("...");
  return r;
}
