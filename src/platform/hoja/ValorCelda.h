#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <variant>

// What a cell is given: a Windows-1252 text, a 16-bit integer or a single-precision number.
using ValorCelda = std::variant<QByteArray, qint16, float>;
