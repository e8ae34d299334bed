/*
 * Loads one text table per named language file and serves their texts by file name, with the
 * viewers' numbering from 1.
 */
#include "viewers/common/TextosIdioma.h"

#include "platform/Idioma.h"
#include "suite/RegistroTexto.h"

Resultado TextosIdioma::carga(const QString& dirPref, qint16 nIdioma, const QList<QByteArray>& ficheros) {
  // A failed load keeps only the files read before it, so cuenta gives -1 for the rest.
  nombres_.clear();
  tablas_.clear();
  nIdioma_ = nIdioma;
  for (const QByteArray& f : ficheros) {
    TablaTextos t;
    const QString ruta = dirPref + QString::fromLatin1(f) + QString::number(nIdioma);
    if (Resultado r = t.carga(ruta); !r) return r;
    nombres_.append(f);
    tablas_.append(std::move(t));
  }
  return Resultado::Bien();
}

qsizetype TextosIdioma::cuenta(const QByteArray& fichero) const {
  const qsizetype i = nombres_.indexOf(fichero);
  return i < 0 ? -1 : tablas_[i].cuenta();
}

QByteArray TextosIdioma::texto(const QByteArray& fichero, int k) const {
  const qsizetype n = cuenta(fichero);
  if (n < 0)
    throw ErrorRegistro(
        Idioma::Elige("no se ha leído %1", "%1 has not been read").arg(QString::fromLatin1(fichero)));
  if (k < 0 || k > n)
    throw ErrorRegistro(
        Idioma::Elige("%1 tiene %2 textos y falta el texto %3", "%1 has %2 texts and text %3 is missing")
            .arg(QString::fromLatin1(fichero))
            .arg(n)
            .arg(k));
  // Entry 0 is the empty text and entry k is the table's k-1, so with 300 texts k may run from 0
  // to 300.
  return k == 0 ? QByteArray() : tablas_[nombres_.indexOf(fichero)].texto(k - 1);
}
