#pragma once

#include <QByteArray>
#include <QString>

#include "patients/DiarioCambios.h"
#include "patients/RegistroCompartido.h"
#include "patients/RegistroPacientes.h"

// The patient register that ZEL_Test shares with the other programs on the suite folder,
// the file it is kept in and the month's change journal beside it. Every change goes
// through Registro (under the register's lock); Pacientes are its tables, which always
// hold what the file held at the last reading or change.
struct PacientesYDiario {
  PacientesYDiario() = default;
  PacientesYDiario(const PacientesYDiario&) = delete;
  PacientesYDiario& operator=(const PacientesYDiario&) = delete;

  RegistroCompartido Registro;
  RegistroPacientes& Pacientes = Registro.Tablas();
  QString FicheroPacientes;
  QString FicheroCambios;

  // A journal record of today.
  DiarioCambios Diario(const QByteArray& hoy) const { return DiarioCambios(FicheroCambios, hoy); }
};
