#pragma once

#include <QByteArray>
#include <array>
#include <utility>

#include "platform/Numeros.h"
#include "viewers/common/ModeloVisor.h"
#include "viewers/vergence/ResultadoVergencias.h"

// Solvane, the fusion-vergence viewer: its texts, record, display cells and list lines;
// its workbook layout is LibroSolvane's. The check box switches between the horizontal
// groups (unchecked) and the vertical ones (checked).
class ModeloSolvane : public ModeloVisor {
 public:
  ModeloSolvane();

  void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) override;
  QByteArray captionSigno() const override { return CaptionSigno; }

  void leeRegistro(LectorRegistro& r) override;
  // The record with the display cells made from it.
  using RegistroConCeldas = std::pair<ResultadoVergencias, std::array<QByteArray, 21>>;
  std::any registroLeido() const override { return RegistroConCeldas{Dato, Celdas}; }
  void recuperaRegistro(const std::any& r) override;

  QList<QByteArray> lineasCabecera(bool signo) const override;
  QByteArray lineaFichero(const NombreFichero& nombre, bool signo) const override;

  // The list cell of one value text: its magnitude with one decimal and the base label
  // for a positive value (p) or for zero and below (q); "-   " for an exact 0.
  static QByteArray CeldaHorizontal(const QByteArray& valor, const QByteArray& p, const QByteArray& q);
  // The vertical view's cell: the value with its sign and one decimal, no base label, and
  // three blanks; "-   " for an exact 0.
  static QByteArray CeldaVertical(const QByteArray& valor);

  Numeros::Separadores Separadores;  // SepDec, SepOtro
  QByteArray TituloHoja;
  QByteArray CaptionSigno = "Vergencias verticales";
  std::array<QByteArray, 21> Cabecera;
  std::array<QByteArray, 21> Celdas;  // 0 to 5 horizontal view, 6 to 11 vertical view
  ResultadoVergencias Dato;           // the file last read
};
