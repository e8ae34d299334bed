/*
 * Encodes a text one code point at a time into Windows-1252 bytes and stops at the first control
 * character or character with no single byte. On failure salida keeps whatever bytes were appended
 * before the refused character.
 */
#include "Codifica1252.h"

#include <QList>

#include "platform/Texto1252.h"

namespace {

// C0 controls below 0x20, DEL and the C1 range up to 0x9F, so tab and line breaks are refused too.
bool esControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0); }

QString describe(char32_t u) {
  // For example 0xE9 gives "U+00E9": padded to four hex digits, then upper-cased.
  return QStringLiteral("U+%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

Resultado Codifica1252(const QString& texto, QByteArray& salida) {
  salida.clear();
  const QList<uint> caracteres = texto.toUcs4();
  for (const uint codigo : caracteres) {
    const char32_t u = codigo;
    const QString car = QString::fromUcs4(&u, 1);
    // Only code points below 0x10000 are tested, so the cast cannot truncate; higher ones fall
    // through to the round trip.
    if (u < 0x10000 && esControl(static_cast<char16_t>(u)))
      return Resultado::Error(CodigoError::FormatoIncorrecto,
                              QStringLiteral("carácter de control %1 en el texto").arg(describe(u)));
    // Windows-1252 holds the character when it comes back unchanged from its byte.
    const QByteArray b = Texto1252::desdeUnicode(car);
    if (b.size() != 1 || Texto1252::aUnicode(b) != car)
      return Resultado::Error(
          CodigoError::FormatoIncorrecto,
          QStringLiteral("el carácter «%1» (%2) no existe en Windows-1252").arg(car, describe(u)));
    salida.append(b);
  }
  return Resultado::Bien();
}
