/*
 * Renames a patient's result files for a change of ID. Prepara lists each folder and takes the
 * files whose part before the first "(" equals the old ID. It records one step per file and notes
 * every new name that is already taken. Comprueba reports the first taken name, Ejecuta renames
 * step by step and counts the steps done in hechos_, and Deshaz walks that count back. That count
 * and the failed-undo flag are what EnSuSitio reads.
 */
#include "patients/RenombraResultados.h"

#include <QDir>
#include <QSet>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"

RenombraResultados RenombraResultados::Prepara(const QList<QString>& carpetas, const QByteArray& viejo,
                                               const QByteArray& nuevo) {
  RenombraResultados r;
  for (const QString& carpeta : carpetas) {
    const QList<Ficheros::FicheroCarpeta> ficheros = Ficheros::listaFicheros(carpeta);
    // All names are gathered before any step is made, so a new name counts as taken whether the
    // file holding it comes before or after in the listing. A folder by that name counts as taken
    // too.
    QSet<QByteArray> hay;
    hay.reserve(ficheros.size());
    for (const Ficheros::FicheroCarpeta& f : ficheros) hay.insert(f.Nombre);
    for (const Ficheros::FicheroCarpeta& f : ficheros) {
      const qsizetype p = f.Nombre.indexOf('(');
      // With old ID "AB", a name starting "AB(" matches, but a name starting "ABC(" and a name
      // with no "(" are skipped.
      if (p < 0 || f.Nombre.first(p) != viejo) continue;
      Paso paso{carpeta, f, *Ficheros::cambiaComienzo(f, '(', nuevo)};
      const QString destino = Ficheros::ruta(carpeta, paso.hasta.Nombre);
      if (hay.contains(paso.hasta.Nombre) || Ficheros::existeCarpeta(destino)) r.ocupados_.append(destino);
      r.pasos_.append(std::move(paso));
    }
  }
  return r;
}

Resultado RenombraResultados::Comprueba() const {
  if (ocupados_.isEmpty()) return Resultado::Bien();
  return Resultado::Error(CodigoError::NombreOcupado, QDir::toNativeSeparators(ocupados_.first()));
}

Resultado RenombraResultados::Ejecuta() {
  // A failed step is not counted, so Deshaz puts back only the steps before it. After a failed
  // flush every step is counted, and every step goes back.
  for (hechos_ = 0; hechos_ < pasos_.size(); ++hechos_) {
    const Paso& p = pasos_[hechos_];
    // The platform's rename never replaces an existing file.
    if (Resultado r = Ficheros::renombra(p.carpeta, p.desde, p.hasta); !r) {
      if (Resultado v = Deshaz(); !v) return Resultado::Error(r.codigo, r.mensaje + QChar('\n') + v.mensaje);
      return r;
    }
  }
  QSet<QString> carpetas;
  for (const Paso& p : pasos_) carpetas.insert(p.carpeta);
  for (const QString& c : carpetas)
    if (Resultado r = Ficheros::sincronizaCarpeta(c); !r) {
      if (Resultado v = Deshaz(); !v) return Resultado::Error(r.codigo, r.mensaje + QChar('\n') + v.mensaje);
      return r;
    }
  return Resultado::Bien();
}

Resultado RenombraResultados::Deshaz() {
  QStringList fallidos;
  for (qsizetype i = hechos_ - 1; i >= 0; --i) {
    const Paso& p = pasos_[i];
    if (!Ficheros::renombra(p.carpeta, p.hasta, p.desde))
      fallidos << QDir::toNativeSeparators(Ficheros::ruta(p.carpeta, p.hasta.Nombre));
  }
  hechos_ = 0;
  devolucionFallida_ = !fallidos.isEmpty();
  if (fallidos.isEmpty()) return Resultado::Bien();
  return Resultado::Error(
      CodigoError::EscrituraFallida,
      Idioma::Elige("No se pudo devolver su nombre a: %1", "These files could not get their names back: %1")
          .arg(fallidos.join(", ")));
}
