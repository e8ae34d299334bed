#pragma once

#include <QByteArray>

#include "patients/RegistroPacientes.h"

struct HalladosID {
  bool PacienteExiste = false;
  int NumHallados = 0;
};

// The register entries of an ID (binary comparison), their indices stored in PacientesLista
// from row 0 on; the patient list itself is not touched.
HalladosID CompruebaPaciente(RegistroPacientes& r, const QByteArray& id);
