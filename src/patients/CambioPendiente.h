#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "patients/RegistroPacientes.h"
#include "patients/RenombraResultados.h"
#include "platform/Resultado.h"

// A change of ID (or a merge) under way, written down beside the register before its first
// rename and removed once the register holds the new ID. A change cut short by a kill, a
// crash or a power cut leaves it behind, and the next program that takes the register
// finishes the change or undoes it, so that every result file and the register agree on one
// ID again.
class CambioPendiente {
 public:
  bool Fusion = false;  // the new ID was registered: the two registrations become one
  QByteArray IDViejo, IDNuevo;
  QList<RenombraResultados::Paso> Pasos;

  // The register's part of the change. Every entry of the old ID takes the new one; in a
  // merge they are removed instead and the entry already registered under the new ID
  // remains, taking the name of a removed one when it has none of its own.
  void AplicaARegistro(RegistroPacientes& t) const;

  // The record's file beside the register `ficheroPacientes`.
  static QString Fichero(const QString& ficheroPacientes);
  // Written whole, and made to last through a power cut, before the first rename.
  Resultado Anota(const QString& ficheroPacientes) const;
  // Removed once the register is written: the register's folder is flushed first, so the
  // new register is on the disk before the record is gone.
  static Resultado Quita(const QString& ficheroPacientes);
  // The record left beside the register; `hay` false when there is none.
  static Resultado Lee(const QString& ficheroPacientes, CambioPendiente& c, bool& hay);

  // The record's bytes; the folders are kept relative to the register's folder, so that a
  // station that reaches the suite by another path finds them too.
  QByteArray datos(const QString& carpetaRegistro) const;
  // False for bytes that are not a whole record.
  static bool desdeDatos(const QByteArray& datos, const QString& carpetaRegistro, CambioPendiente& c);

  // What became of a change left behind, for the examiner.
  struct Recuperacion {
    QByteArray IDViejo, IDNuevo;
    QByteArray Nombre;  // the patient's name in the register
    bool Fusion = false;
    bool Terminado = false;  // true: everything is under the new ID; false: under the old one
  };

  // Finishes or undoes the change on the files, with `t` the tables as the register holds
  // them now (the caller holds the lock). A register that no longer holds the old ID was
  // written: the change is finished. Otherwise, when every file can still take its new
  // name, the files left are renamed and the tables get the register's part
  // (`grabaRegistro`: the caller writes them); when one cannot, every file gets its old
  // name back. An error leaves the record, for the next time.
  Resultado Recupera(RegistroPacientes& t, bool& grabaRegistro, bool& terminado) const;
  // Every file of the change gets its old name back.
  Resultado Deshaz() const;
};
