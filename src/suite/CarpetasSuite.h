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

  // The name of the help folder inside the programs folder, given by a language text. Only a
  // plain folder name is taken, so that what is read and written there stays inside the
  // suite; any other text (empty, ".", "..", a path, a drive, a control character, a name
  // that Windows would shorten) gives the built-in name: "Ayuda" for language 0, else "Help".
  static QByteArray CarpetaAyuda(const QByteArray& texto, int nIdioma);
};
