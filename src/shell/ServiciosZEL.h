#pragma once

#include "shell/MensajesZEL.h"
#include "shell/PacienteYDoctor.h"
#include "shell/PacientesYDiario.h"
#include "shell/PaseDiapositivas.h"
#include "shell/PreferenciasZEL.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

// The services of ZEL_Test, owned once by the window and filled by the start-up, which is
// the only code that uses them all. Each screen gets only the ones it needs.
struct ServiciosZEL {
  SuiteInstalada Suite;
  PacientesYDiario Registro;
  PreferenciasZEL Preferencias;
  PacienteYDoctor Actual;
  TextosZEL Textos;
  PaseDiapositivas Diapositivas;
  MensajesZEL Mensajes;
};
