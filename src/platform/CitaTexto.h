#pragma once

#include <QByteArray>
#include <QString>

// A piece of a file's text fit to quote in a message: a damaged item can be megabytes of
// anything, and a message box grows with what it shows. At most kLargoCita characters are
// kept, a cut text ends in "...", and characters that do not print show as "?".
inline constexpr int kLargoCita = 40;

QString CitaTexto(const QByteArray& texto);
