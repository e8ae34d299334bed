#pragma once

#include <QString>

#include "platform/Resultado.h"
#include "preferences/Preferencias.h"

// The binaural sound files of the folder Binaural, in the order the folder lists them: the
// full path and the list name (the file name before its first ".") of each.
namespace ListaBinaural {

// Fails on a missing folder, a name without "." or more than 51 files; the list is then
// left as it was.
Resultado LlenaBinaural(const QString& RutaBinaural, Preferencias& p);

// The same without failing: a missing folder gives an empty list, a name without "." is
// listed whole, files beyond the 51st are left out. Returns what could not be listed as
// it stands ("" when nothing).
QString LlenaBinauralTolerante(const QString& RutaBinaural, Preferencias& p);

}  // namespace ListaBinaural
