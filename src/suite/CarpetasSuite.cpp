/*
 * Derives the suite's folder paths from a root folder, preferring the long folder names where they
 * exist, and checks a help-folder name taken from a language text.
 */
#include "suite/CarpetasSuite.h"

#include <QDir>

#include "platform/Ficheros.h"

CarpetasSuite CarpetasSuite::desdeRaiz(const QString& raiz) {
  CarpetasSuite c;
  // cleanPath drops any trailing slash, so exactly one "/" follows the root.
  c.Raiz = QDir::cleanPath(raiz) + '/';
  // Programas/ is used only if it exists; otherwise Prog/, whether that one exists or not.
  c.RutaProgramas = Ficheros::existeCarpeta(c.Raiz + "Programas") ? c.Raiz + "Programas/" : c.Raiz + "Prog/";
  c.RutaResultados =
      Ficheros::existeCarpeta(c.Raiz + "Resultados") ? c.Raiz + "Resultados/" : c.Raiz + "Resul/";
  c.DirPref = c.Raiz + "Pref/";
  c.RutaBinaural = c.Raiz + "Binaural";
  c.RutaExcel = c.Raiz + "ExcelFiles/";
  return c;
}

bool CarpetasSuite::faltaResultados() const { return !Ficheros::existeCarpeta(RutaResultados); }

QByteArray CarpetasSuite::CarpetaAyuda(const QByteArray& texto, int nIdioma) {
  bool simple =
      !texto.isEmpty() && texto != "." && texto != ".." && !texto.endsWith('.') && !texto.endsWith(' ');
  // For example "Ayuda 2" is kept, while "a/b", "C:x" or "Ayuda." give the built-in name.
  for (char c : texto)
    if (static_cast<unsigned char>(c) < 32 || c == '/' || c == '\\' || c == ':') simple = false;
  if (simple) return texto;
  return nIdioma == 0 ? QByteArray("Ayuda") : QByteArray("Help");
}
