#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

// Little-endian integers and doubles inside byte arrays, as both container formats store
// them. Readers check the bounds before calling these.
namespace BytesLE {

inline quint8 u8(const QByteArray& d, qsizetype p) { return static_cast<quint8>(d[p]); }
inline quint16 u16(const QByteArray& d, qsizetype p) {
  return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(d.constData() + p));
}
inline quint32 u32(const QByteArray& d, qsizetype p) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(d.constData() + p));
}
inline double doble(const QByteArray& d, qsizetype p) {
  const quint64 bits = qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(d.constData() + p));
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

inline void pon16(QByteArray& d, qsizetype p, quint16 v) {
  qToLittleEndian<quint16>(v, reinterpret_cast<uchar*>(d.data() + p));
}
inline void pon32(QByteArray& d, qsizetype p, quint32 v) {
  qToLittleEndian<quint32>(v, reinterpret_cast<uchar*>(d.data() + p));
}

// Each value goes in with one append of its bytes.
template <class T>
void anade(QByteArray& d, T v) {
  uchar b[sizeof(T)];
  qToLittleEndian<T>(v, b);
  d.append(reinterpret_cast<const char*>(b), sizeof b);
}

inline void anade8(QByteArray& d, quint8 v) { d.append(static_cast<char>(v)); }
inline void anade16(QByteArray& d, quint16 v) { anade<quint16>(d, v); }
inline void anade32(QByteArray& d, quint32 v) { anade<quint32>(d, v); }
inline void anadeDoble(QByteArray& d, double v) {
  quint64 bits;
  std::memcpy(&bits, &v, sizeof v);
  anade<quint64>(d, bits);
}

}  // namespace BytesLE
