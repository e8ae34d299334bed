#pragma once

#include <QByteArray>

#include "patients/PacienteElegido.h"
#include "patients/RegistroCompartido.h"
#include "patients/ReglaID.h"
#include "platform/Resultado.h"

// The update of the chosen patient from the ID and name boxes: the entry takes both, the
// register is sorted by name and rewritten, and the journal gets an action-5 record (index
// 0, the ID in plain, the name scrambled twice). The ID is cleaned by the ID rule first, so
// the register never holds an ID that the rule refuses.
struct ActualizaPaciente {
  enum class Estado { FaltaDato, Actualizado, Fallo };

  Estado estado = Estado::FaltaDato;
  QByteArray ID;
  QByteArray Nombre;
  Resultado error;

  static ActualizaPaciente Actualiza(RegistroCompartido& registro, const ReglaID& regla,
                                     const PacienteElegido& elegido, const QByteArray& textoTDNI,
                                     const QByteArray& textoTNombre);
};
