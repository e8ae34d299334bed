#pragma once

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "patients/PacientesYDiario.h"
#include "preferences/PreferenciasZEL.h"
#include "shell/PaseDiapositivas.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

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
