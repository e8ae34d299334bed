#pragma once

#include <QByteArray>
#include <QList>
#include <any>
#include <utility>

#include "viewers/common/DescripcionVisor.h"
#include "viewers/common/NombreFichero.h"

class LectorRegistro;
class TextosIdioma;

// What one viewer adds to the shared shell: its description, its texts, its result record
// and its list lines. `signo` is the state of the viewer's check box (false for a viewer
// without one).
class ModeloVisor {
 public:
  explicit ModeloVisor(DescripcionVisor descripcion) : descripcion_(std::move(descripcion)) {}
  virtual ~ModeloVisor() = default;

  const DescripcionVisor& descripcion() const { return descripcion_; }

  // The texts of the description's language files, after the shell's own texts. Raises
  // ErrorRegistro for a missing text.
  virtual void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) = 0;
  virtual QByteArray captionSigno() const { return {}; }

  // The result record, after the shell has split the name. Raises ErrorRegistro.
  virtual void leeRegistro(LectorRegistro& r) = 0;
  // What leeRegistro left in the model, as a value the listing keeps so that the export
  // right after it need not read the file again, and that value put back. A model whose
  // workbook is written from the listing's own tables keeps nothing (an empty value).
  virtual std::any registroLeido() const { return {}; }
  virtual void recuperaRegistro(const std::any& registro) { (void)registro; }

  virtual QList<QByteArray> lineasCabecera(bool signo) const = 0;
  virtual QByteArray lineaFichero(const NombreFichero& nombre, bool signo) const = 0;
  // Called when a listing starts and for every file it lists, after its line: a viewer
  // whose workbook is written from the last listing keeps the values here.
  virtual void empiezaListado() {}
  virtual void anotaFichero(const NombreFichero& nombre) { (void)nombre; }

  // Heading of the printed list, from the title and the workbook name.
  virtual QByteArray cabeceraImpresion(const QByteArray& titulo, const QByteArray& nombre) const {
    return QByteArray(10, ' ') + titulo + QByteArray(5, ' ') + "fichero: " + nombre;
  }

 private:
  DescripcionVisor descripcion_;
};
