/*
 * Records the ID the boxes now show, then emits pacienteCambiado, so IDMostrado already matches
 * when the screens react.
 */
#include "shell/PacienteYDoctor.h"

void PacienteYDoctor::AnunciaPaciente() {
  mostrado_ = IDActual;
  emit pacienteCambiado(IDActual);
}
