#pragma once

#include <QByteArray>

#include "platform/hoja/ContenidoHoja.h"
#include "platform/hoja/LectorRegistros.h"

class TablaEstilos;

// Reads the substreams of the sheets in a workbook stream.
class LectorHoja {
 public:
  // A worksheet from its BOF: fills hoja, adds its LABELSST cells to referencias and
  // returns where the substream ends. Throws ErrorHoja when damaged, and when the sheet
  // holds more than maxCeldas cells.
  static qsizetype lee(const QByteArray& flujo, qsizetype inicio, TablaEstilos& estilos, int numCadenas,
                       ContenidoHoja& hoja, int& referencias, size_t maxCeldas);
  // Any other substream (chart, macro sheet, code module): only its end and its LABELSST
  // cells.
  static qsizetype recorre(const QByteArray& flujo, qsizetype inicio, int numCadenas, int& referencias);

 private:
  using Hueco = ContenidoHoja::Hueco;

  LectorHoja(const QByteArray& flujo, qsizetype inicio, TablaEstilos& estilos, int numCadenas,
             ContenidoHoja& hoja, int& referencias, size_t maxCeldas);
  qsizetype lee();
  void anade(const RegistroBiff& r);
  void hueco(Hueco h);
  int indiceHueco(Hueco h) const;
  void completaHuecos();
  void anadeAnidado(const RegistroBiff& bof);
  void leeColumnas(const QByteArray& d);
  void leeCombinadas(const QByteArray& d);
  void pon(int fila, int columna, CeldaHoja c);
  void leeCelda(RegistroBiff r);
  void leeMulRk(const QByteArray& d);
  void leeMulBlank(const QByteArray& d);

  LectorRegistros l_;
  TablaEstilos& estilos_;
  int numCadenas_;
  ContenidoHoja& hoja_;
  int& referencias_;
  size_t maxCeldas_;
  bool anchoEstandar_ = false;
  bool puestos_[5] = {};
};
