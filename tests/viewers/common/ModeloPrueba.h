#pragma once

#include <QByteArray>
#include <QList>

#include "viewers/common/ModeloVisor.h"

// The result a ModeloPrueba reads.
struct DatoPrueba {
  QByteArray Distancia;
  float Valor = 0;
};

// A viewer of the tests' own, as small as the shared skeleton allows: it reads the record of
// FicheroPrueba from its own results folder, lists the distance, and takes one text of
// each language file, the last one the skeleton does not reach (General 299, Idioma 410), so
// that a file one text short is refused.
class ModeloPrueba : public ModeloVisor {
 public:
  static constexpr const char* kCarpeta = "Modelo";

  ModeloPrueba();

  void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) override;
  void leeRegistro(LectorRegistro& r) override;
  std::any registroLeido() const override { return Dato; }
  void recuperaRegistro(const std::any& r) override { Dato = std::any_cast<const DatoPrueba&>(r); }
  QList<QByteArray> lineasCabecera(bool signo) const override;
  QByteArray lineaFichero(const NombreFichero& nombre, bool signo) const override;

  QByteArray TituloHoja;
  QList<QByteArray> Cabecera;
  DatoPrueba Dato;  // the file last read
};
