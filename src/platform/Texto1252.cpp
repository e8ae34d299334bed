/*
 * Converts between single-byte Windows-1252 text and Qt's UTF-16 strings, one byte to one code
 * unit. Codes below 128 and from 160 up equal their Unicode value, so only codes 128 to 159 go
 * through the table, which both directions share.
 */
#include "platform/Texto1252.h"

#include <array>

namespace {

// Codes 128 to 159; the five undefined ones keep their C1 control code.
constexpr std::array<char16_t, 32> kAltos = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

namespace Texto1252 {

char16_t unicodeDe(unsigned char codigo) {
  if (codigo >= 128 && codigo < 160) return kAltos[codigo - 128];
  return codigo;
}

QString aUnicode(const QByteArray& texto) {
  // Same length as the bytes, so the loop below writes every slot.
  QString r(texto.size(), Qt::Uninitialized);
  QChar* p = r.data();
  for (char c : texto) *p++ = QChar(unicodeDe(static_cast<unsigned char>(c)));
  return r;
}

QByteArray desdeUnicode(const QString& texto) {
  QByteArray r;
  r.reserve(texto.size());
  for (QChar ch : texto) {
    if (ch.isLowSurrogate()) continue;  // the high half already gave its "?"
    const char16_t u = ch.unicode();
    if (u < 128 || (u >= 160 && u < 256)) {
      r.append(static_cast<char>(u));
      continue;
    }
    char c = '?';
    // Linear search of the 32 high codes; any character absent from them becomes '?'.
    for (int i = 0; i < 32; ++i) {
      if (kAltos[i] == u) {
        c = static_cast<char>(128 + i);
        break;
      }
    }
    r.append(c);
  }
  return r;
}

}  // namespace Texto1252
