#pragma once

#include <QByteArray>
#include <QString>

#include "patients/CambioPendiente.h"
#include "platform/Resultado.h"

// The messages of a change of the patient register that failed, in the program's language
// (Spanish for language 0, English for every other, as the built-in texts): the register
// held by another station, a file in the way of a change of ID, a patient changed or
// deleted at another station, a full register, a results folder that cannot be written, or
// a file that could not be written.
namespace TextosGestion {

enum class Operacion { Cambio, CambioID };

QString MensajeFallo(const Resultado& r, int NIdioma, Operacion op = Operacion::Cambio);

// Why Save, pressed while it is off, saved nothing: the cleaned ID of the ID box is empty,
// or not a registered patient's (Save does not change an ID: Change ID does), or no patient
// has been chosen for it.
QString GuardarApagado(const QByteArray& id, bool registrado, int NIdioma);

// Why Save saved nothing: the ID box holds the ID of another registered patient.
QString IDDeOtroPaciente(const QByteArray& id, int NIdioma);

// The results folder `carpeta` cannot be written: said once at start-up, and again for every
// change refused there.
QString SoloLectura(const QString& carpeta, int NIdioma);

// What became of a change of ID (or a merge) that a kill, a crash or a power cut cut short,
// naming the patient.
QString AvisoRecuperacion(const CambioPendiente::Recuperacion& r, int NIdioma);

}  // namespace TextosGestion
