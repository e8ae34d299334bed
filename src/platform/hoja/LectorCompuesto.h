#pragma once

#include <QByteArray>
#include <vector>

#include "platform/hoja/EntradaCompuesta.h"

// Reads a compound file (the OLE2 container of .xls files) whole: every storage and
// stream of its directory tree, from the FAT or the mini stream. Strict where a lenient
// read could lose data (chains that overlap, loop or end early); lenient where valid
// writers differ (short last sector, unused trailing FAT entries, minor versions).
class LectorCompuesto {
 public:
  explicit LectorCompuesto(const QByteArray& fichero);

  // The root entry with all it holds; throws ErrorHoja when the bytes are not a compound
  // file or are damaged.
  EntradaCompuesta lee();

 private:
  [[noreturn]] void falla(const char* motivo) const;
  const char* sector(quint32 n) const;
  std::vector<quint32> cadena(quint32 inicio, const std::vector<quint32>& tabla, quint64 limite,
                              std::vector<char>& usados) const;
  QByteArray leeCadena(quint32 inicio, quint64 tam);
  QByteArray leeMini(quint32 inicio, quint64 tam);
  QByteArray leeFlujo(quint32 inicio, quint64 tam);
  void leeFat();
  void leeHijos(quint32 id, EntradaCompuesta& padre, int profundidad);
  EntradaCompuesta entrada(quint32 id) const;
  quint64 tamEntrada(quint32 id) const;

  const QByteArray& f_;
  int tamSector_ = 512;
  bool version4_ = false;
  quint32 numSectores_ = 0;
  quint32 corte_ = 4096;
  std::vector<quint32> fat_;
  std::vector<quint32> miniFat_;
  std::vector<char> usados_;
  std::vector<char> miniUsados_;
  QByteArray miniFlujo_;
  QByteArray directorio_;
  quint32 numEntradas_ = 0;
  std::vector<char> visitadas_;
  mutable QByteArray relleno_;  // the zeros that complete a short last sector
};
