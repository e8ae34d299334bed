#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Ficheros.h"
#include "platform/Resultado.h"

// The renaming of a patient's result files for a change of ID: every file of the result
// folders whose name holds the old ID before its first "(" gets the new ID in its place.
// All the files are listed and checked before the first rename; a rename that fails puts
// back every file renamed before it, so the files end with all their old names or all
// their new ones, and no file is ever written over. Files are renamed by the names they
// really have, whatever program wrote them.
class RenombraResultados {
 public:
  struct Paso {
    QString carpeta;
    Ficheros::FicheroCarpeta desde, hasta;
  };

  static RenombraResultados Prepara(const QList<QString>& carpetas, const QByteArray& viejo,
                                    const QByteArray& nuevo);

  // CodigoError::NombreOcupado naming the first new name that a file already has.
  Resultado Comprueba() const;
  // Renames in order, then makes the renames last through a power cut (the folders are
  // flushed); on a failure puts back what was done and returns the error.
  Resultado Ejecuta();
  // Puts back every file renamed by Ejecuta.
  Resultado Deshaz();
  // Every file has its old name: nothing was renamed, or all of it was put back.
  bool EnSuSitio() const { return hechos_ == 0 && !devolucionFallida_; }

  const QList<Paso>& Pasos() const { return pasos_; }

 private:
  QList<Paso> pasos_;
  QList<QString> ocupados_;  // new names taken by a file, as paths
  qsizetype hechos_ = 0;
  bool devolucionFallida_ = false;
};
