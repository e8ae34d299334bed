#pragma once

#include <QByteArray>
#include <QList>

#include "platform/Resultado.h"

// Prints a viewer's list on the default printer in "Courier New" bold at the printer's
// size (smaller only when the widest line would not fit across the page): three empty
// lines, the heading, an empty line, then every line of the list.
Resultado ImprimeListado(const QByteArray& cabecera, const QList<QByteArray>& lineas);
