/*
 * Cleans IDActual by the rule, then sets validity from it being non-empty and existence from a
 * register lookup returning non-zero.
 */
#include "patients/FiltraID.h"

void FiltraID(EstadoPaciente& actual, const ReglaID& regla, const RegistroPacientes& pacientes) {
  actual.IDActual = regla.FiltraID(actual.IDActual);
  actual.IDValido = !actual.IDActual.isEmpty();
  actual.PacienteExiste = pacientes.BuscaID(actual.IDActual) != 0;
}
