#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"

// The installation settings of the suite, kept in the file Instalacion beside ZEL_Test:
// the first-run code, the master PIN, the administrator's PIN, the first doctor and the
// first patient's name. PINs are stored as PIN blocks, names and codes scrambled.
struct AjustesInstalacion {
  QByteArray ClaveInicial;  // four digits, written to Clave at first run
  QByteArray ClaveMaestra;  // four characters, or empty when none is set
  QByteArray ClaveAdmin;
  QByteArray CodigoDoctor;
  QByteArray ClaveDoctor;
  QByteArray NombreDoctor;
  QByteArray NombrePaciente;

  static QString ruta(const QString& raiz);
  QByteArray datos() const;
  Resultado lee(const QString& raiz);
  Resultado graba(const QString& raiz) const;
  // What the settings must hold; a message for the first fault found.
  Resultado compruebaValores() const;
};
