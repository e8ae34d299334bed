#pragma once

#include <QByteArray>
#include <array>

#include "viewers/common/ModeloVisor.h"
#include "viewers/contrast/ResultadoCSF.h"
#include "viewers/contrast/TablasListado.h"

// Mardel, the contrast-sensitivity viewer: its texts, record and list lines, and the
// tables of the last listing from which LibroMardel writes the workbook.
class ModeloMardel : public ModeloVisor {
 public:
  ModeloMardel();

  // Raises ErrorRegistro when a text is missing or does not fit the header lines.
  void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) override;

  void leeRegistro(LectorRegistro& r) override;

  QList<QByteArray> lineasCabecera(bool signo) const override;
  QByteArray lineaFichero(const NombreFichero& nombre, bool signo) const override;

  void empiezaListado() override { Tablas = {}; }
  void anotaFichero(const NombreFichero& nombre) override { Tablas.anade(nombre, Dato); }

  std::array<QByteArray, 21> Cabecera;
  ResultadoCSF Dato;     // the file last read
  TablasListado Tablas;  // the files of the last listing
};
