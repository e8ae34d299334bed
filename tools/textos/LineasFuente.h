#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"

// One meaningful line of a UTF-8 source file, with its line number for the messages.
struct LineaFuente {
  int numero = 0;
  QString texto;
};

// Decodes a UTF-8 source (an opening byte-order mark is skipped) and splits it into lines,
// LF or CR LF. Blank lines and comment lines ("#" alone or followed by a blank) are left
// out. Bytes that are not UTF-8 are an error.
Resultado LeeLineasFuente(const QByteArray& utf8, QList<LineaFuente>& lineas);

// "línea N: motivo", the form of every message about a source line.
Resultado ErrorEnLinea(int numero, const QString& motivo);
