#pragma once

#include <QByteArray>

#include "platform/Resultado.h"

class InformeResultados;

// Prints the page PaginaActual of the report on the default printer: the report's title
// centred, the ID, the program's name, the session date in the sessions view, the page
// caption "n/N", and the page's lines in "Courier New" with their indents and weights.
// The error says why nothing could be printed.
Resultado ImprimePagina(const InformeResultados& informe, const QByteArray& tituloInforme,
                        const QByteArray& IDActual, bool porSesiones, const QByteArray& fechaSesion);
