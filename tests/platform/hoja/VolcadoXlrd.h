#pragma once

#include <QJsonObject>
#include <QString>

// What xlrd, in the Debian Python, reads from a workbook file (volcadoXlrd.py).
struct VolcadoXlrd {
  bool disponible = false;  // false: /usr/bin/python3 has no xlrd
  QString error;            // xlrd could not read the file: its message
  QJsonObject datos;

  QJsonObject hoja(int indice) const;
  // The cell (rows and columns from 1) as xlrd gives it; an empty object if it has none.
  QJsonObject celda(int indice, int fila, int columna) const;
};

VolcadoXlrd vuelcaConXlrd(const QString& fichero);

#define SALTA_SIN_XLRD(volcado)                                                            \
  if (!(volcado).disponible)                                                               \
  GTEST_SKIP() << "/usr/bin/python3 no tiene el módulo xlrd (python3-xlrd): se omite la " \
                  "comprobación con xlrd"
