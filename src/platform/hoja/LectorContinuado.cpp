/*
 * Reads forward across a list of byte pieces, one per record, tracking the current piece in trozo_
 * and the offset within it in pos_. Plain reads run straight across pieces, while caracteres reads
 * the flag byte that starts each new piece. Running out of pieces throws through corto.
 */
#include "platform/hoja/LectorContinuado.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/ErrorHoja.h"

LectorContinuado::LectorContinuado(QList<QByteArray> trozos) : trozos_(std::move(trozos)) {
  // An empty list becomes one empty piece, so trozos_[trozo_] is always valid.
  if (trozos_.isEmpty()) trozos_.append(QByteArray());
}

void LectorContinuado::corto() const {
  throw ErrorHoja(QStringLiteral("libro dañado: tabla de cadenas cortada"));
}

void LectorContinuado::pasaTrozo() {
  if (trozo_ + 1 >= trozos_.size()) corto();
  ++trozo_;
  pos_ = 0;
}

bool LectorContinuado::fin() {
  while (quedan() == 0 && trozo_ + 1 < trozos_.size()) pasaTrozo();
  return quedan() == 0;
}

QByteArray LectorContinuado::bytes(qint64 cuenta) {
  QByteArray r;
  while (cuenta > 0) {
    if (quedan() == 0) pasaTrozo();
    const qsizetype k = std::min<qint64>(cuenta, quedan());
    r.append(trozos_[trozo_].constData() + pos_, k);
    pos_ += k;
    cuenta -= k;
  }
  return r;
}

quint8 LectorContinuado::u8() { return BytesLE::u8(bytes(1), 0); }
quint16 LectorContinuado::u16() { return BytesLE::u16(bytes(2), 0); }
quint32 LectorContinuado::u32() { return BytesLE::u32(bytes(4), 0); }

QString LectorContinuado::caracteres(int cuenta, bool anchos) {
  QString r;
  while (cuenta > 0) {
    if (quedan() == 0) {
      pasaTrozo();
      if (quedan() == 0) corto();
      // A new piece opens with one flag byte whose bit 0 sets the width of the characters that
      // follow.
      anchos = BytesLE::u8(trozos_[trozo_], pos_++) & 0x01;
      continue;
    }
    const int ancho = anchos ? 2 : 1;
    const int k = static_cast<int>(std::min<qsizetype>(cuenta, quedan() / ancho));
    if (k == 0) corto();  // half a two-byte character before the boundary
    const QByteArray& t = trozos_[trozo_];
    for (int i = 0; i < k; ++i)
      r.append(
          QChar(anchos ? BytesLE::u16(t, pos_ + 2 * i) : static_cast<char16_t>(BytesLE::u8(t, pos_ + i))));
    pos_ += static_cast<qsizetype>(k) * ancho;
    cuenta -= k;
  }
  return r;
}
