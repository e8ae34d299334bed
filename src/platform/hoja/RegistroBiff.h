#pragma once

#include <QByteArray>

// One record of a workbook stream: its type and its data (without the 4-byte header).
struct RegistroBiff {
  quint16 tipo = 0;
  QByteArray datos;

  // Appends header and data to a stream.
  void escribeEn(QByteArray& flujo) const;
  qsizetype tamTotal() const { return 4 + datos.size(); }
};
