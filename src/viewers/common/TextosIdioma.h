#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"
#include "suite/TablaTextos.h"

// The language files a viewer reads at start (General<n>, Idioma<n>, and any further one),
// with the viewers' numbering: text k of a file is entry k, from 1; entry 0 is empty.
class TextosIdioma {
 public:
  // Reads each named file of dirPref with the language number appended, in the given order;
  // the first that cannot be read whole ends the loading.
  Resultado carga(const QString& dirPref, qint16 nIdioma, const QList<QByteArray>& ficheros);

  // Text k of a loaded file. An index past the file's count raises ErrorRegistro, so a file
  // too short for the viewer fails at the first missing text.
  QByteArray texto(const QByteArray& fichero, int k) const;
  QByteArray General(int k) const { return texto("General", k); }
  QByteArray Idioma(int k) const { return texto("Idioma", k); }

  // Count of a loaded file, -1 when it was not read.
  qsizetype cuenta(const QByteArray& fichero) const;

  // The language number of the last carga.
  qint16 nIdioma() const { return nIdioma_; }

 private:
  qint16 nIdioma_ = 0;
  QList<QByteArray> nombres_;
  QList<TablaTextos> tablas_;
};
