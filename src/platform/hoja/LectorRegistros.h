#pragma once

#include <QByteArray>

#include "platform/hoja/RegistroBiff.h"

// Walks the records of a workbook stream from a position, checking that each one lies
// whole inside the stream.
class LectorRegistros {
 public:
  LectorRegistros(const QByteArray& flujo, qsizetype desde);

  bool fin() const { return pos_ + 4 > flujo_.size(); }
  qsizetype posicion() const { return pos_; }
  // Type of the next record, or 0 at the end.
  quint16 tipoSiguiente() const;
  // Throws ErrorHoja when the stream ends inside the record.
  RegistroBiff siguiente();

 private:
  const QByteArray& flujo_;
  qsizetype pos_;
};
