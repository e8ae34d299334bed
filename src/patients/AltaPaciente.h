#pragma once

#include <QByteArray>
#include <QString>

#include "patients/RegistroCompartido.h"
#include "patients/ReglaID.h"
#include "platform/Resultado.h"

// The addition of a patient from the new-patient box: the typed ID is cleaned; an ID that
// is already registered adds nothing; a new one is appended, journalled (action 1, the
// new entry's index before the sort, ID and name scrambled), the register sorted by ID and
// rewritten. A failed write leaves memory as the files are.
struct AltaPaciente {
  enum class Estado { IDVacio, YaRegistrado, Incluido, Fallo };

  Estado estado = Estado::IDVacio;
  QByteArray ID;                // the cleaned ID ("" when nothing was left)
  QByteArray Nombre;            // the name as stored
  QByteArray NombreRegistrado;  // the stored name of an ID already registered
  Resultado error;

  // Under the register's lock, on what the file holds now.
  static AltaPaciente IncluyePaciente(RegistroCompartido& registro, const ReglaID& regla,
                                      const QByteArray& textoDNI2, const QByteArray& textoNombre2);
};
