#pragma once

#include <QString>

#include "Resultado.h"

// Starts a program by its full path, with no arguments and no shell; its result is not used.
// On Windows ".exe" is added to the path, elsewhere the program file has no extension.
namespace ArrancaPrograma {

QString rutaEjecutable(const QString& rutaSinExtension);
Resultado arranca(const QString& rutaSinExtension, const QString& carpetaTrabajo = {});

}  // namespace ArrancaPrograma
