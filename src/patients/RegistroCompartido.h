#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "patients/CambioPendiente.h"
#include "patients/DiarioCambios.h"
#include "patients/RegistroPacientes.h"
#include "platform/Resultado.h"

class CerrojoFichero;

// The patient register as the programs of one suite folder share it (two ZEL_Test on one
// machine, or stations on a shared folder). Every change is a read-modify-write under the
// lock file beside the register: the file is read again when another program changed it
// since this one last read or wrote it, and the change is applied to what it holds now.
// The register is written first and the journal record appended after it; when the record
// cannot be appended the register is put back, so the journal never tells of a change that
// did not happen. Memory always holds what the file holds.
//
// A change of ID cut short leaves its record beside the register (CambioPendiente): the
// next taking of the lock, at the start-up load or before the next change, finishes it or
// undoes it before anything else, and tells AlRecuperar what became of it.
//
// A results folder where the lock file cannot be made (no permission, a read-only file
// system) is read without the lock: the saves there are renames, so a reader sees the old
// file or the new one. Every change is then refused with CodigoError::CarpetaSoloLectura.
class RegistroCompartido {
 public:
  // What an operation decided about the tables it was given.
  struct Cambio {
    bool graba = false;  // the tables were changed: write them
    bool anota = false;  // and append this journal record
    int CambioTipo = 0;
    int CambioIndice = 0;
    QByteArray CambioDato1, CambioDato2, CambioDato3;
    Resultado error;                    // the operation refused (nothing is written)
    std::function<Resultado()> deshaz;  // undoes its work outside the register if the write fails
    std::function<void()> hecho;        // ends its work once the register is written
  };
  using Operacion = std::function<Cambio(RegistroPacientes&)>;

  RegistroCompartido() = default;
  RegistroCompartido(QString ficheroPacientes, DiarioCambios diario);
  // The register's file and the journal, set once the folders are known.
  void Prepara(QString ficheroPacientes, DiarioCambios diario);

  // The start-up load (with the conversion of the older format), under the lock; without it
  // in a folder that cannot be written. `despues`, when given (the start-up's cleaning), then
  // runs on what was loaded with the lock still held, and what it changed is written as
  // Modifica writes it: the file is read once. In a folder that cannot be written it changes
  // only the tables in memory.
  Resultado CargaPacientes(const Operacion& despues = {});
  // Reads the file again when another program changed it; true when the tables changed.
  bool Refresca(Resultado* error = nullptr);
  // Runs `op` on the current tables under the lock and writes what it changed.
  Resultado Modifica(const Operacion& op);

  // The register was read without the lock because its folder cannot be written; it stays so
  // until a change finds the lock can be taken after all.
  bool SoloLectura() const { return soloLectura_; }
  // Told of every change of ID left behind that was finished or undone, after the lock is
  // given back.
  std::function<void(const CambioPendiente::Recuperacion&)> AlRecuperar;

  RegistroPacientes& Tablas() { return tablas_; }
  const RegistroPacientes& Tablas() const { return tablas_; }
  const QString& FicheroPacientes() const { return fichero_; }
  DiarioCambios& Diario() { return diario_; }
  QString FicheroCerrojo() const { return fichero_ + QStringLiteral(".lock"); }

  // Listing all patients cuts IDs longer than 9 characters in memory; the cut reaches the
  // file at the next change, also when that change starts from a fresh reading.
  void MarcaCorteIDs() { corteIDs_ = true; }
  // Counts the times the tables were replaced (read again or changed): a list built from
  // them is stale when it differs.
  int Version() const { return version_; }

  std::chrono::milliseconds EsperaCerrojo{5000};

 private:
  Resultado leeFichero(QByteArray& datos) const;
  Resultado adopta(const QByteArray& datos);
  // Takes the lock, or finds the folder read-only (the lock is then not held).
  Resultado tomaCerrojo(CerrojoFichero& cerrojo);
  Resultado cargaBajoCerrojo(const Operacion& despues,
                             std::optional<CambioPendiente::Recuperacion>& recuperada);
  Resultado modificaBajoCerrojo(const Operacion& op,
                                std::optional<CambioPendiente::Recuperacion>& recuperada);
  // Runs `op` on a copy of the tables and writes what it changed (the caller holds the lock,
  // and the tables are what the file holds).
  Resultado aplica(const Operacion& op);
  // Finishes or undoes a change of ID left behind (the caller holds the lock).
  Resultado recuperaPendiente(std::optional<CambioPendiente::Recuperacion>& recuperada);
  void anuncia(const std::optional<CambioPendiente::Recuperacion>& recuperada) const;

  QString fichero_;
  DiarioCambios diario_{{}, {}};
  RegistroPacientes tablas_;
  QByteArray leidos_;  // the file's bytes as last read or written by this program
  bool corteIDs_ = false;
  bool soloLectura_ = false;
  int version_ = 0;
};
