#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"

// Clave holds the installation's four-digit code, CUE two integers 0 and 0; the suite's
// outside programs read them, this system only writes them (and reads Clave back).
namespace FicherosClave {

Resultado GrabaClave(const QString& dirPref, const QByteArray& ClaveFichero);
Resultado LeeClave(const QString& dirPref, QByteArray& ClaveFichero);
Resultado GrabaCUE(const QString& dirPref);

}  // namespace FicherosClave
