#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One entry of a compound file's directory: the root storage, a storage or a stream,
// with everything its directory record holds, so that entries read from a file can be
// written again as they were.
struct EntradaCompuesta {
  static constexpr quint8 kAlmacen = 1;
  static constexpr quint8 kFlujo = 2;
  static constexpr quint8 kRaiz = 5;

  QString nombre;
  quint8 tipo = kFlujo;
  QByteArray clsid = QByteArray(16, '\0');
  quint32 estado = 0;
  QByteArray fechas = QByteArray(16, '\0');  // creation and modification FILETIMEs
  QByteArray datos;                          // streams only
  std::vector<EntradaCompuesta> hijos;       // storages and the root only

  // A direct child by name, compared without case as the format does; nullptr if none.
  EntradaCompuesta* hijo(const QString& n) {
    for (auto& h : hijos)
      if (h.nombre.compare(n, Qt::CaseInsensitive) == 0) return &h;
    return nullptr;
  }
};
