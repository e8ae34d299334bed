#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"

// The monthly change journal Cam-yyyy-mm: one record appended per addition (1), deletion (2)
// or update (5) of a patient. The caller sets the five members, then calls GrabaCambio.
class DiarioCambios {
 public:
  DiarioCambios(QString fichero, QByteArray hoy) : FicheroCambios(std::move(fichero)), Hoy(std::move(hoy)) {}

  Resultado GrabaCambio() const;
  QByteArray registro() const;  // the record GrabaCambio appends, at the clock's time

  QString FicheroCambios;
  QByteArray Hoy;
  int CambioTipo = 0;
  int CambioIndice = 0;
  QByteArray CambioDato1, CambioDato2, CambioDato3;
};
