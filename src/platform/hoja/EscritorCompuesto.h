#pragma once

#include <QByteArray>
#include <vector>

#include "platform/hoja/EntradaCompuesta.h"

// Writes a compound file (version 3, 512-byte sectors) holding a directory tree of
// storages and streams: streams under 4096 bytes go to the mini stream as the format
// requires, every chain is contiguous and no two chains share a sector.
class EscritorCompuesto {
 public:
  static QByteArray escribe(const EntradaCompuesta& raiz);

 private:
  struct Nodo {
    const EntradaCompuesta* entrada = nullptr;
    quint32 izquierda = 0xFFFFFFFF;
    quint32 derecha = 0xFFFFFFFF;
    quint32 hijo = 0xFFFFFFFF;
    quint8 color = 1;
    quint32 inicio = 0xFFFFFFFE;
    quint32 tam = 0;
  };

  explicit EscritorCompuesto(const EntradaCompuesta& raiz);
  QByteArray escribe();
  quint32 aplana(const EntradaCompuesta& e);
  quint32 arbol(const std::vector<quint32>& ids, int desde, int hasta, int profundidad, int negras);

  std::vector<Nodo> nodos_;
};
