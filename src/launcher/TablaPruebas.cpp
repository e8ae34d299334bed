#include "launcher/TablaPruebas.h"

#include "platform/Ejecutables.h"

namespace {

struct Fila {
  const char* programa;
  const char* carpeta;
  const char* visor;
};

constexpr Fila kFilas[TablaPruebas::UltPrueba + 1] = {
    {"ZEL_AVisP", "AV", "Ruvalo"},
    {"ZEL_Estereo", "Estereo", "Pentiso"},
    {"ZEL_Contraste", "CSF", "Mardel"},
    {"ZEL_Dispar", "Dispar", "Quintar"},
    {"ZEL_Vergencias", "Vergencias", "Solvane"},
    {"ZEL_Hess", "Hess", "Fabrio"},
    {"ZEL_Worth", "Worth", "Gelmor"},
};

}  // namespace

void TablaPruebas::llena() {
  for (int i = 0; i <= UltPrueba; ++i) {
    ProgramasPrueba[i] = QByteArray("Exe/") + kFilas[i].programa;
    CarpetasPrueba[i] = kFilas[i].carpeta;
    Visores[i] = kFilas[i].visor;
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
