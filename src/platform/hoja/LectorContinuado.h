#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads one logical record that goes on in CONTINUE records. Plain bytes run across the
// record boundaries as they are; characters of a string split at a boundary go on after
// one flag byte that says whether the rest is one or two bytes a character.
class LectorContinuado {
 public:
  explicit LectorContinuado(QList<QByteArray> trozos);

  bool fin();
  QByteArray bytes(qint64 cuenta);
  quint8 u8();
  quint16 u16();
  quint32 u32();
  QString caracteres(int cuenta, bool anchos);

 private:
  [[noreturn]] void corto() const;
  qsizetype quedan() const { return trozos_[trozo_].size() - pos_; }
  void pasaTrozo();

  QList<QByteArray> trozos_;
  int trozo_ = 0;
  qsizetype pos_ = 0;
};
