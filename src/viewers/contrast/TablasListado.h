#pragma once

#include <QByteArray>
#include <QList>
#include <array>

#include "viewers/common/NombreFichero.h"
#include "viewers/contrast/ResultadoCSF.h"

// What the last listing read, one row per file listed, rows 1 to Leidos (row 0 is not
// used): the workbook is written from these, not from the folder.
struct TablasListado {
  QList<QByteArray> TablaID{QByteArray()};
  QList<QByteArray> TablaFecha{QByteArray()};
  QList<QByteArray> TablaHora{QByteArray()};
  QList<qint16> TablaValor{0};
  QList<std::array<float, ResultadoCSF::kFrecuencias + 1>> TablaCSF{{}};

  int Leidos() const { return static_cast<int>(TablaID.size()) - 1; }
  // Appends row Leidos + 1.
  void anade(const NombreFichero& nombre, const ResultadoCSF& dato);
};
