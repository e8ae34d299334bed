#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"

// The hand-over file Enlace, read by the test programs and modules, and the hand-back file
// Programa, which they may write. Their flags are the quoted texts "#TRUE#" and "#FALSE#".
namespace FicherosEnlace {

Resultado GrabaEnlace(const QString& dirPref, const QByteArray& id, const QByteArray& resultado, bool reabre);
Resultado ReponeEnlace(const QString& dirPref);  // "0", "", "#FALSE#"

Resultado GrabaPrograma(const QString& dirPref, const QByteArray& id, bool marca);
// The ID handed back when the flag reads as true, else "". A missing or unreadable file
// hands back nothing.
QByteArray LeePrograma(const QString& dirPref);

}  // namespace FicherosEnlace
