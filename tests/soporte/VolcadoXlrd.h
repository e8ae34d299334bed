#pragma once

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// What xlrd, in the Debian Python, reads from a workbook file (volcadoXlrd.py). xlrd is
// part of the test set-up (scripts/prepara-sistema.sh): without it every check through
// this bridge fails, with the reason.
struct VolcadoXlrd {
  bool disponible = false;  // false: /usr/bin/python3 has no xlrd (the test has failed)
  QString error;            // xlrd could not read the file: its message
  QJsonObject datos;

  QJsonObject hoja(int indice) const;
  // The cell (rows and columns from 1) as xlrd gives it; an empty object if it has none.
  QJsonObject celda(int indice, int fila, int columna) const;
};

VolcadoXlrd vuelcaConXlrd(const QString& fichero);

// The first sheet of a workbook in a flat form: "hojas" (sheet names), "filas",
// "columnas", "celdas" by address ("A1") with valor, tipo, negrita, puntos, horizontal,
// vertical, ajuste and formato, "anchos" by column letter in characters, "combinadas".
// An empty object when xlrd cannot read the file.
QJsonObject leeLibroConXlrd(const QString& ruta);

// Reading that flat form.
namespace LibroXlrd {
// The cell at an address ("A1"); an empty object where it has none.
QJsonObject celda(const QJsonObject& libro, const QString& direccion);
QJsonValue valor(const QJsonObject& libro, const QString& direccion);
QString texto(const QJsonObject& libro, const QString& direccion);
// Formats reach past the data, so xlrd's row count says little: the last row whose column A
// holds something (0 for none).
int ultimaFila(const QJsonObject& libro);
}  // namespace LibroXlrd

#define EXIGE_XLRD(volcado) \
  if (!(volcado).disponible) return
