#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

#include "platform/hoja/AreaHoja.h"
#include "platform/hoja/DatoCelda.h"
#include "platform/hoja/PresentacionCelda.h"
#include "platform/hoja/RangoHoja.h"
#include "platform/hoja/ValorCelda.h"

class FormatoCelda;
class LibroHoja;
struct ContenidoHoja;

// One worksheet of a workbook. Formats work as in a spreadsheet: a cell keeps its own,
// a whole column has one that cells written into it later take, and a cell nobody
// formatted has the workbook's default.
class HojaCalculo {
 public:
  HojaCalculo(LibroHoja& libro, int subflujo);

  // 1 to 31 characters, none of : \ / ? * [ ], not starting or ending with an apostrophe,
  // different (ignoring case) from the other sheets' names.
  void setName(const QByteArray& nombre1252);
  // "A1", "C3:C40", "A1:J2", "A:U".
  RangoHoja Range(const QByteArray& direccion);
  // fila from 1 to 65536, columna from 1 to 256. An empty text empties the cell.
  void setCells(int fila, int columna, const ValorCelda& valor);

  QByteArray LeeNombre() const;
  DatoCelda LeeDato(int fila, int columna) const;
  PresentacionCelda LeeAspecto(int fila, int columna) const;
  double LeeAnchoColumna(int columna) const;  // in characters, as setColumnWidth takes them
  QList<QByteArray> LeeCombinadas() const;    // "E1:F1" ...

 private:
  friend class RangoHoja;
  using Cambio = std::function<void(FormatoCelda&)>;

  ContenidoHoja& hoja();
  const ContenidoHoja& hoja() const;
  int heredado(int fila, int columna) const;
  int estiloDe(int fila, int columna) const;
  std::vector<quint32> clavesEn(const AreaHoja& area) const;
  void compruebaFormulas(const AreaHoja& area, bool salvoPrimera) const;

  void formatea(const AreaHoja& area, const Cambio& cambio);
  void borraContenido(const AreaHoja& area);
  void ponAncho(const AreaHoja& area, double caracteres);
  void combina(const AreaHoja& area);

  LibroHoja& libro_;
  int subflujo_;
};
