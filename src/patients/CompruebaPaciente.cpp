/*
 * Collects the register indices (from 1) whose ID equals the given one into PacientesLista and
 * counts them.
 */
#include "patients/CompruebaPaciente.h"

HalladosID CompruebaPaciente(RegistroPacientes& r, const QByteArray& id) {
  HalladosID h;
  for (int i = 1; i <= r.NumPacientes; ++i) {
    if (r.IDs.vista(i) != id) continue;
    r.PacientesLista[h.NumHallados++] = static_cast<qint16>(i);
  }
  h.PacienteExiste = h.NumHallados > 0;
  return h;
}
