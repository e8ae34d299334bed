#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"
#include "preferences/Preferencias.h"
#include "suite/Comunes.h"

// ZEL_Test's side of Comunes, the settings file the suite's other programs read. Screen size,
// units, language and the sound values are the preferences' own; Comunes only records them,
// with the logged-in doctor, and hands them back at the start.
namespace ComunesPreferencias {

// The record the preferences and the doctor make, each single-precision value as the double
// that writes in the single's shortest form.
Comunes RegistroComunes(const Preferencias& p, const QByteArray& CodigoDoctor);
Resultado GrabaComunes(const QString& dirPref, const Preferencias& p, const QByteArray& CodigoDoctor);

// Both records into the preferences' shared values (the doctor is not taken). A file that
// cannot be read whole gives them the values of a first run and is reported.
Resultado LeeComunes(const QString& dirPref, Preferencias& p);

}  // namespace ComunesPreferencias
