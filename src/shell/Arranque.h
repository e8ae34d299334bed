#pragma once

#include <QString>

#include "platform/Resultado.h"
#include "shell/ServiciosZEL.h"

// ZEL_Test's start-up as logic, in two stages: what the window does when it loads, and what
// the first tick of its start-up timer does. A failed Resultado ends the program with its
// message; a warning is shown and the start-up goes on.
namespace Arranque {

// Load: separators, folders (the results folder with its first-run registers when there is
// none), Comunes, the ID characters and today's date.
Resultado CargaInicial(ServiciosZEL& e, const QString& raiz);

void PreparaFecha(ServiciosZEL& e);

struct Inicio {
  Resultado fatal;
  QString aviso;          // the message of the trapped settings reading, empty when it went well
  QString avisoRegistro;  // said once when the results folder cannot be written, else empty
};

// Test table and result sub-folders, viewer check, hand-over reset, the patient register
// loaded and cleaned, the first-run files, the settings reading with the language texts
// and the count of the help slides (the form loads their pictures).
Inicio IniciaPrograma(ServiciosZEL& e);

// The files written when the preferences are missing.
Resultado BloquePrimeraVez(ServiciosZEL& e);

// The preference files read at every start. A failure is trapped: the message ("Error: ",
// the step reached, CR, the description), then the defaults and the colour files read
// again; what cannot be read that second time keeps its defaults and is named after the
// message. Returns the message, empty when everything was read.
QString LeePreferencias(ServiciosZEL& e);

// The preference defaults, with the code of Clave back to the installation's.
void PonPreferenciasDefecto(ServiciosZEL& e);

// After the menu is shown: the doctors, the modules beside ZEL_Test (the form places their
// logos) and the patient handed back by the last program.
Resultado CargaFinal(ServiciosZEL& e);

}  // namespace Arranque
