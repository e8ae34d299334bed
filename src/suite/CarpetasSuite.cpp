#include "suite/CarpetasSuite.h"

#include <QDir>

#include "platform/Ficheros.h"

CarpetasSuite CarpetasSuite::desdeRaiz(const QString& raiz) {
  CarpetasSuite c;
  c.Raiz = QDir::cleanPath(raiz) + '/';
  c.RutaProgramas = Ficheros::existeCarpeta(c.Raiz + "Programas") ? c.Raiz + "Programas/" : c.Raiz + "Prog/";
  c.RutaResultados =
      Ficheros::existeCarpeta(c.Raiz + "Resultados") ? c.Raiz + "Resultados/" : c.Raiz + "Resul/";
  c.DirPref = c.Raiz + "Pref/";
  c.RutaBinaural = c.Raiz + "Binaural";
  c.RutaExcel = c.Raiz + "ExcelFiles/";
  return c;
}

bool CarpetasSuite::faltaResultados() const { return !Ficheros::existeCarpeta(RutaResultados); }
