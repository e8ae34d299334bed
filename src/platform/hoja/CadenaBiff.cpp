/*
 * Encodes and decodes the workbook format's strings: a count of one or two bytes, an options byte
 * whose bit 0x01 marks two-byte characters, then the characters. Writers use one byte a character
 * only when every UTF-16 code unit is at most 0xFF. Readers move the caller's pos past everything
 * they consume and throw ErrorHoja on any read past the end. They also step over the rich-text
 * runs and extended data that may follow the characters, keeping only the text.
 */
#include "platform/hoja/CadenaBiff.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/ErrorHoja.h"

namespace CadenaBiff {

namespace {

[[noreturn]] void corto() { throw ErrorHoja(QStringLiteral("libro dañado: cadena cortada")); }

}  // namespace

bool cabeEnUnByte(const QString& texto) {
  for (QChar c : texto)
    if (c.unicode() > 0xFF) return false;
  return true;
}

QByteArray caracteres(const QString& texto, bool anchos) {
  QByteArray r;
  r.reserve(texto.size() * (anchos ? 2 : 1));
  for (QChar c : texto) {
    if (anchos)
      BytesLE::anade16(r, c.unicode());
    else
      r.append(static_cast<char>(c.unicode()));
  }
  return r;
}

QByteArray corta(const QString& texto) {
  // The options byte is 1 when any code unit exceeds 0xFF and 0 otherwise; the count is in
  // characters, not bytes.
  const bool anchos = !cabeEnUnByte(texto);
  QByteArray r;
  BytesLE::anade8(r, static_cast<quint8>(texto.size()));
  BytesLE::anade8(r, anchos ? 1 : 0);
  return r + caracteres(texto, anchos);
}

QByteArray larga(const QString& texto) {
  const bool anchos = !cabeEnUnByte(texto);
  QByteArray r;
  BytesLE::anade16(r, static_cast<quint16>(texto.size()));
  BytesLE::anade8(r, anchos ? 1 : 0);
  return r + caracteres(texto, anchos);
}

QString leeCaracteres(const QByteArray& datos, qsizetype& pos, int cuenta, bool anchos) {
  // Example: 5 wide characters need 10 bytes, checked before any of them is read.
  const qsizetype bytes = static_cast<qsizetype>(cuenta) * (anchos ? 2 : 1);
  if (pos < 0 || pos + bytes > datos.size()) corto();
  QString r;
  r.reserve(cuenta);
  for (int i = 0; i < cuenta; ++i)
    r.append(QChar(anchos ? BytesLE::u16(datos, pos + 2 * i)
                          : static_cast<char16_t>(BytesLE::u8(datos, pos + i))));
  pos += bytes;
  return r;
}

namespace {

QString leeResto(const QByteArray& datos, qsizetype& pos, int cuenta) {
  if (pos >= datos.size()) {
    // Some writers leave out the flags of an empty string.
    if (cuenta == 0) return {};
    corto();
  }
  const quint8 opciones = BytesLE::u8(datos, pos++);
  int runs = 0;
  qint64 ext = 0;
  // Bit 0x08 says a two-byte count of formatting runs follows the options.
  if (opciones & 0x08) {
    if (pos + 2 > datos.size()) corto();
    runs = BytesLE::u16(datos, pos);
    pos += 2;
  }
  // Bit 0x04 says a four-byte size of extended data follows, after the run count if there is one.
  if (opciones & 0x04) {
    if (pos + 4 > datos.size()) corto();
    ext = BytesLE::u32(datos, pos);
    pos += 4;
  }
  QString r = leeCaracteres(datos, pos, cuenta, opciones & 0x01);
  // Runs take four bytes each and come after the characters: 3 runs and 10 bytes of extension skip
  // 22 bytes.
  const qint64 saltar = 4LL * runs + ext;
  if (pos + saltar > datos.size()) corto();
  pos += saltar;
  return r;
}

}  // namespace

QString leeCorta(const QByteArray& datos, qsizetype& pos) {
  if (pos < 0 || pos + 1 > datos.size()) corto();
  const int cuenta = BytesLE::u8(datos, pos++);
  return leeResto(datos, pos, cuenta);
}

QString leeLarga(const QByteArray& datos, qsizetype& pos) {
  if (pos < 0 || pos + 2 > datos.size()) corto();
  const int cuenta = BytesLE::u16(datos, pos);
  pos += 2;
  return leeResto(datos, pos, cuenta);
}

}  // namespace CadenaBiff
