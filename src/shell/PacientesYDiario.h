#pragma once

#include <QByteArray>
#include <QString>

#include "patients/DiarioCambios.h"
#include "patients/RegistroPacientes.h"

// The patient register in memory, the file it is written to and the month's change
// journal beside it.
struct PacientesYDiario {
  RegistroPacientes Pacientes;
  QString FicheroPacientes;
  QString FicheroCambios;

  // A journal record of today.
  DiarioCambios Diario(const QByteArray& hoy) const { return DiarioCambios(FicheroCambios, hoy); }
};
