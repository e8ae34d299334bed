#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <map>
#include <vector>

#include "platform/hoja/AreaHoja.h"
#include "platform/hoja/CeldaHoja.h"
#include "platform/hoja/RegistroBiff.h"
#include "platform/hoja/TablaCombinadas.h"

class TablaEstilos;

// A worksheet as the layer holds it: the records it does not interpret, kept in their
// order, with marked places where the column formats, the dimensions, the cell table and
// the merged ranges are written from the model.
struct ContenidoHoja {
  enum class Hueco { Ninguno, Columnas, Dimensiones, Celdas, Combinadas };
  struct Elemento {
    Hueco hueco = Hueco::Ninguno;
    RegistroBiff registro;
  };
  struct Columna {
    bool definida = false;  // has a COLINFO
    quint16 ancho = 0;      // 1/256 of a character, padding included
    int estilo = 0;
    quint16 opciones = 0;
  };

  static constexpr int kColumnas = 256;
  static quint32 clave(int fila, int columna) { return static_cast<quint32>(fila) * kColumnas + columna; }
  static int filaDe(quint32 clave) { return static_cast<int>(clave / kColumnas); }
  static int columnaDe(quint32 clave) { return static_cast<int>(clave % kColumnas); }

  // The format a cell without one of its own has: its row's, else its column's, else the
  // sheet's default.
  int estiloHeredado(int fila, int columna, TablaEstilos& estilos) const;

  QList<Elemento> elementos;
  std::map<quint32, CeldaHoja> celdas;  // row by row, then by column
  std::array<Columna, kColumnas> columnas;
  std::map<int, QByteArray> filas;  // ROW data as read
  TablaCombinadas combinadas;
  quint16 altoFila = 255;          // twips, DEFAULTROWHEIGHT
  quint16 anchoPorDefecto = 2340;  // of a column without COLINFO
  int estiloPorDefecto = 0;
  bool modificada = false;
};
