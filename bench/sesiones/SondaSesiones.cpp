// A patient's sessions as one process, to be timed from outside against `ls -f` of the seven
// result folders: `sonda_sesiones crea DIR` lays out DIR/Resultados with seven folders of
// 10,000 results; `sonda_sesiones DIR ID` finds the sessions of that patient over them, as
// choosing the patient in the sessions view does, and writes the dates, one per line.
#include <QCoreApplication>
#include <cstdio>

#include "CarpetasSesiones.h"
#include "patients/SesionesPaciente.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 3 && a[1] == QLatin1String("crea")) {
    CarpetasSesiones::crea(a[2] + "/Resultados/");
    return 0;
  }
  if (a.size() != 3) {
    std::fprintf(stderr, "uso: sonda_sesiones crea CARPETA | sonda_sesiones CARPETA ID\n");
    return 2;
  }
  SesionesPaciente s;
  s.RutaResultados = a[1] + "/Resultados/";
  s.CarpetasPrueba = CarpetasSesiones::kCarpetas;
  s.Cabe = CarpetasSesiones::kCarpetas;
  const QList<QByteArray> sesiones = s.BuscaSesiones(a[2].toLatin1());
  for (const QByteArray& d : sesiones) std::printf("%s\n", d.constData());
  return sesiones.isEmpty() || !s.Errores.isEmpty() ? 1 : 0;
}
