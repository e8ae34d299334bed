#pragma once

#include "shell/EstadoZEL.h"

// The current ID cleaned in place (allowed characters, at most 9), with IDValido (not
// empty) and PacienteExiste (registered). The form then shows IDActual in both ID boxes.
void FiltraID(EstadoZEL& e);
