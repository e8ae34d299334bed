#pragma once

#include <QString>

#include "platform/Resultado.h"

// Starts a program by its full path, with no arguments and no shell; its result is not used.
// On Windows ".exe" is added to the path, elsewhere the program file has no extension. The
// working folder is not set: the program inherits ZEL_Test's.
namespace ArrancaPrograma {

QString rutaEjecutable(const QString& rutaSinExtension);
Resultado arranca(const QString& rutaSinExtension);

}  // namespace ArrancaPrograma
