#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"

// The doctor register Doctores: the administrator's PIN and the doctors' codes, PINs and
// names, all plain in memory and scrambled (PINs in PIN blocks) on disk.
class RegistroDoctores {
 public:
  RegistroDoctores();

  Resultado CargaDoctores(const QString& fichero);
  Resultado GrabaDoctores(const QString& fichero) const;
  QByteArray datosFichero() const;

  static constexpr int kMaximoDoctores = 100;

  int NumDoctores = 0;
  QList<QByteArray> CodigosDoctor;
  QList<QByteArray> ClavesDoctor;
  QList<QByteArray> NombresDoctor;
  QByteArray ClaveAdmin;
};
