/*
 * Fills each test row from the suite's fixed test list, then CompruebaVisores blanks every viewer
 * that no file in the given list matches. llena must run first, since the check reads the viewers
 * it copied.
 */
#include "launcher/TablaPruebas.h"

#include "platform/Ejecutables.h"
#include "suite/PruebasSuite.h"

void TablaPruebas::llena() {
  for (int i = 0; i <= UltPrueba; ++i) {
    const PruebasSuite::Prueba& p = PruebasSuite::kPruebas[i];
    ProgramasPrueba[i] = QByteArray("Exe/") + p.programa;
    CarpetasPrueba[i] = p.carpeta;
    Visores[i] = p.visor;
  }
}

void TablaPruebas::CompruebaVisores(const QList<QByteArray>& ficherosExe) {
  for (int i = 0; i <= UltPrueba; ++i) {
    bool instalado = false;
    for (const QByteArray& f : ficherosExe) {
      instalado = f == Visores[i] + ".exe" || (Ejecutables::kSinExtension && f == Visores[i]);
      if (instalado) break;
    }
    if (!instalado) Visores[i].clear();
  }
}
