#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "patients/ColumnaTextos.h"
#include "patients/ReglaID.h"
#include "platform/Resultado.h"

// The patient register: IDs and names in two parallel tables (entries 1 to NumPacientes;
// entry 0 is not a patient), stored in the file Pacientes with the names scrambled. The
// tables are changed through ColumnaTextos::pon.
class RegistroPacientes {
 public:
  RegistroPacientes();

  // Loads the file, converting the older format (positive count, names in plain, entries
  // from 0) to the current one first. A missing or malformed file is an error naming it.
  Resultado CargaPacientes(const QString& fichero);
  // The same from the bytes of the file `fichero` (named in the error); an older-format
  // file is read but not converted (`formatoAntiguo` tells).
  Resultado LeePacientes(const QByteArray& datos, const QString& fichero, bool& formatoAntiguo);
  Resultado GrabaPacientes(const QString& fichero) const;
  QByteArray datosFichero() const;

  void OrdenaPorID();
  void OrdenaPorNombre();
  void RedimNombres();

  // Start-up cleaning: every ID keeps only its allowed characters (not cut to 9), entries
  // left without ID are removed. True when anything changed (the caller sorts and saves).
  bool LimpiaIDs(const ReglaID& regla);

  // Index 1..NumPacientes of the ID (binary comparison), 0 when not registered.
  int BuscaID(const QByteArray& id) const;

  // Appends a patient, growing the tables; false when the register is full.
  bool AnadePaciente(const QByteArray& id, const QByteArray& nombre);
  // Removes entry i, moving the later entries down by one place.
  void QuitaEntrada(int i);
  // IDs longer than 9 characters keep their first 9 (the listing of all patients).
  void CortaIDs();

  static constexpr int kMaximoPacientes = 32767;

  ColumnaTextos IDs;
  ColumnaTextos Nombres;
  QList<qint16> PacientesLista;
  int NumPacientes = 0;
  int MaxNombres = 100;

 private:
  void leeDatos(const QByteArray& datos, bool& formatoAntiguo);
  void ordena(bool porNombre);
};
