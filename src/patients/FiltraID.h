#pragma once

#include "patients/PacienteYDoctor.h"
#include "patients/RegistroPacientes.h"
#include "patients/ReglaID.h"

// The current ID cleaned in place (allowed characters, at most 9), with IDValido (not
// empty) and PacienteExiste (registered). The form then shows IDActual in both ID boxes.
void FiltraID(EstadoPaciente& paciente, const ReglaID& regla, const RegistroPacientes& pacientes);
