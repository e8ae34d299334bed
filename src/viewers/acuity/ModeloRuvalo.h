#pragma once

#include <QByteArray>
#include <array>

#include "platform/Numeros.h"
#include "viewers/acuity/ResultadoAV.h"
#include "viewers/common/ModeloVisor.h"

// Ruvalo, the visual-acuity viewer: its texts, record and list lines; its workbook layout
// is LibroRuvalo's. The decimal separators are decided when the model is made, with the
// window.
class ModeloRuvalo : public ModeloVisor {
 public:
  ModeloRuvalo();

  // Raises ErrorRegistro for a missing text and for column titles too wide for the header
  // lines: a title over 19 characters, a date title over 11, a time title over 9.
  void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) override;

  void leeRegistro(LectorRegistro& r) override;
  std::any registroLeido() const override { return Dato; }
  void recuperaRegistro(const std::any& r) override { Dato = std::any_cast<const ResultadoAV&>(r); }

  QList<QByteArray> lineasCabecera(bool signo) const override;
  QByteArray lineaFichero(const NombreFichero& nombre, bool signo) const override;
  QByteArray cabeceraImpresion(const QByteArray& titulo, const QByteArray& nombre) const override;

  static constexpr int kLargoTitulo = 19;
  static constexpr int kLargoFecha = 11;
  static constexpr int kLargoHora = 9;

  Numeros::Separadores Separa;  // SepDec and SepOtro
  QByteArray TituloHoja;
  std::array<QByteArray, 21> Cabecera;
  ResultadoAV Dato;  // the file last read
};
