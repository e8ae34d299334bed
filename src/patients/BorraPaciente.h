#pragma once

#include <QByteArray>

#include "patients/RegistroCompartido.h"
#include "platform/Resultado.h"

// The deletion of the last register entry of an ID (binary comparison): the entry is
// removed, the register sorted by name and rewritten, and the journal gets an action-2
// record (its index, ID, name and the logged-in doctor's code, all scrambled). The
// patient's result files stay.
struct BorraPaciente {
  enum class Estado { NoRegistrado, Borrado, Fallo };

  Estado estado = Estado::NoRegistrado;
  Resultado error;

  static BorraPaciente Borra(RegistroCompartido& registro, const QByteArray& textoTDNI,
                             const QByteArray& codigoDoctor);
};
