/*
 * Cleans IDActual with the ID rule and sets IDValido from the cleaned value. PacienteExiste is
 * true when BuscaID returns a value other than zero.
 */
#include "shell/FiltraID.h"

void FiltraID(EstadoZEL& e) {
  e.IDActual = e.Regla.FiltraID(e.IDActual);
  e.IDValido = !e.IDActual.isEmpty();
  e.PacienteExiste = e.Pacientes.BuscaID(e.IDActual) != 0;
}
