#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"

// A text of a source file as the installed files must hold it: single-byte Windows-1252,
// no control character. Unlike the widget boundary, which turns what it cannot hold into
// "?", a source text that would not survive is refused, naming the character.
Resultado Codifica1252(const QString& texto, QByteArray& salida);
