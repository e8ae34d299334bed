/*
 * Gives one path per kPruebas entry, in that order, each a test's folder joined to the results
 * folder.
 */
#include "suite/PruebasSuite.h"

#include "platform/Ficheros.h"

namespace PruebasSuite {

QList<QString> CarpetasResultados(const QString& rutaResultados) {
  QList<QString> carpetas;
  for (const Prueba& p : kPruebas) carpetas << Ficheros::ruta(rutaResultados, p.carpeta);
  return carpetas;
}

}  // namespace PruebasSuite
