#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "suite/PruebasSuite.h"

// The seven tests as this installation has them: each row's program (inside the programs
// folder), results sub-folder and viewer, the viewer emptied when it is not installed.
struct TablaPruebas {
  static constexpr int UltPrueba = PruebasSuite::UltPrueba;
  static constexpr int kEntradas = 41;

  QList<QByteArray> ProgramasPrueba = QList<QByteArray>(kEntradas);
  QList<QByteArray> CarpetasPrueba = QList<QByteArray>(kEntradas);
  QList<QByteArray> Visores = QList<QByteArray>(kEntradas);

  void llena();
  // Keeps a viewer only when a file of exactly its name and ".exe" is installed (on this
  // system the installed viewer file has no extension: its bare name counts too).
  void CompruebaVisores(const QList<QByteArray>& ficherosExe);
};
