#pragma once

#include <QByteArray>
#include <QString>

// Where a viewer finds the suite: the root is cut from the viewer's own folder in front of
// "/Prog" (Programas/Exe or Prog/Exe). Folder paths here have no closing "/", except Raiz
// and DirPref, which have one.
struct CarpetasVisor {
  QString Raiz;           // empty when "/Prog" is not in the viewer's path
  QString DirResultados;  // Resultados (else Resul) and the test's folder
  QString DirProgramas;   // Programas (else Prog); the help folder is appended later
  QString DirPref;        // Pref/
  QString DirExcel;       // ExcelFiles

  // The root as the start-up finds it: "/Prog" searched, exact case, only in the last 14
  // characters of the path; empty when absent.
  static QString BuscaRaiz(const QString& carpetaPrograma);

  // Nothing is created. With no root the folders are relative to the current folder.
  static CarpetasVisor desdeCarpetaPrograma(const QString& carpetaPrograma, const QByteArray& carpetaPrueba);
};
