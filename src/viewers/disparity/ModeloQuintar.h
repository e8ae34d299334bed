#pragma once

#include <QByteArray>
#include <array>

#include "viewers/common/ModeloVisor.h"
#include "viewers/disparity/ResultadoDispar.h"

// Quintar, the fixation-disparity viewer: its texts, record and list lines; its workbook
// layouts are LibroQuintar's. The check box shows the disparities with their sign (checked)
// or as a magnitude followed by the base text (unchecked).
class ModeloQuintar : public ModeloVisor {
 public:
  ModeloQuintar();

  void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) override;
  QByteArray captionSigno() const override { return CaptionSigno; }

  void leeRegistro(LectorRegistro& r) override;
  std::any registroLeido() const override { return Dato; }
  void recuperaRegistro(const std::any& r) override { Dato = std::any_cast<const ResultadoDispar&>(r); }

  QList<QByteArray> lineasCabecera(bool signo) const override;
  QByteArray lineaFichero(const NombreFichero& nombre, bool signo) const override;

  QByteArray TextoBaseH(float base) const { return TextosBaseH[ResultadoDispar::IndiceBase(base)]; }
  QByteArray TextoBaseV(float base) const { return TextosBaseV[ResultadoDispar::IndiceBase(base)]; }

  QByteArray TituloHoja;
  QByteArray CaptionSigno = "Utiliza signo de disparidad";
  std::array<QByteArray, 3> TextosBaseH;
  std::array<QByteArray, 3> TextosBaseV;
  std::array<QByteArray, 31> Cabecera;
  ResultadoDispar Dato;  // the file last read
};
