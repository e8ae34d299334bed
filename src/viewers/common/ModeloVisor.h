#pragma once

#include <QByteArray>
#include <QList>

#include "viewers/common/NombreFichero.h"

class LectorRegistro;
class TextosIdioma;

// What one viewer adds to the shared shell: its folder and fixed values, its texts, its
// result record, its list lines and its workbook layout. `signo` is the state of the
// viewer's check box (false for a viewer without one).
class ModeloVisor {
 public:
  virtual ~ModeloVisor() = default;

  virtual QByteArray carpetaPrueba() const = 0;            // folder inside the results folder
  virtual QByteArray prefijoLibro() const = 0;             // default workbook name: prefix, today, ")"
  virtual int textoTitulo() const = 0;                     // General text of the title label
  virtual QByteArray captionDiseno() const = 0;            // window caption until the texts are set
  virtual bool tieneSigno() const = 0;                     // the window has the check box
  virtual QByteArray marcoID() const { return "Frame4"; }  // the frame that holds ID0

  // The listing's count: every file of the folder, or only those passing the filter.
  virtual bool cuentaTodosLosFicheros() const = 0;
  // Language files that the loader reads, in order; their texts are then handed to
  // cargaTextos, after the shell's own texts. Raises ErrorRegistro for a missing text.
  virtual QList<QByteArray> ficherosIdioma() const { return {"General", "Idioma"}; }
  virtual void cargaTextos(const TextosIdioma& textos, const QByteArray& titulo) = 0;
  virtual QByteArray captionSigno() const { return {}; }

  // The result record, after the shell has split the name. Raises ErrorRegistro.
  virtual void leeRegistro(LectorRegistro& r) = 0;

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
};
