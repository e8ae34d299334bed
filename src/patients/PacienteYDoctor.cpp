/*
 * Replaces the current patient's fields and emits pacienteCambiado with both the previous and the
 * new state.
 */
#include "patients/PacienteYDoctor.h"

void PacienteYDoctor::CambiaPaciente(const EstadoPaciente& nuevo, OrigenCambio origen) {
  // Built before the fields change, so the notice still holds the previous state.
  AvisoPaciente aviso{paciente_, nuevo, origen};
  paciente_.IDActual = nuevo.IDActual;
  paciente_.NombreActual = nuevo.NombreActual;
  paciente_.IDValido = nuevo.IDValido;
  paciente_.PacienteExiste = nuevo.PacienteExiste;
  paciente_.NumHallados = nuevo.NumHallados;
  emit pacienteCambiado(aviso);
}

void PacienteYDoctor::CambiaID(const QByteArray& id, OrigenCambio origen) {
  // Starts from the current state, so only the ID changes. The validity, existence and count
  // fields are carried over as they were.
  EstadoPaciente p = paciente_;
  p.IDActual = id;
  CambiaPaciente(p, origen);
}
