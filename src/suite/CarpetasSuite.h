#pragma once

#include <QString>

// The one place that decides where the suite's folders are. Every folder path ends in "/".
struct CarpetasSuite {
  QString Raiz;            // the folder of ZEL_Test
  QString RutaProgramas;   // Programas/, else Prog/
  QString RutaResultados;  // Resultados/, else Resul/
  QString DirPref;         // Pref/
  QString RutaBinaural;    // Binaural (no trailing "/", as the callers append with "/")
  QString RutaExcel;       // ExcelFiles/

  // Folder states for a root; nothing is created here.
  static CarpetasSuite desdeRaiz(const QString& raiz);
  // True when neither results folder exists (first run creates Resul/).
  bool faltaResultados() const;
};
