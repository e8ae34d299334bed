#pragma once

#include <QByteArray>

// The parts of the result-file name last read, as the list and the workbook show them.
struct NombreFichero {
  QByteArray IdFichero;
  QByteArray FechaFichero;  // "-" replaced by "/"
  QByteArray HoraFichero;
};
