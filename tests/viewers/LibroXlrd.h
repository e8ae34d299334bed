#pragma once

#include <QJsonObject>
#include <QString>

// A workbook as xlrd reads it (first sheet, with formatting): sheet names, cells with value,
// font, alignment and number format, column widths in characters and merged ranges.
// An empty object when xlrd cannot read the file.
QJsonObject leeLibroConXlrd(const QString& ruta);
