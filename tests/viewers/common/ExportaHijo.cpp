// A viewer's export in a process of its own, for the tests that kill it on the way: the
// tests' own viewer model, in the suite whose programs folder is the argument, lists its
// results and exports them to the workbook "Dispar". Exit status 0 when the export ended well.
#include <QCoreApplication>

#include "LibroPrueba.h"
#include "ModeloPrueba.h"
#include "platform/Numeros.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  Numeros::fijaSeparadorMaquina('.');
  ModeloPrueba modelo;
  LibroPrueba libro(modelo);
  Visor visor(modelo);
  visor.CargaCarpetas(QString::fromLocal8Bit(argv[1]));
  if (!visor.LeeNIdioma() || !visor.CargaIdioma()) return 3;
  visor.LlenaListado("", false, {});
  ExportacionLibro e(visor, libro);
  return e.CmdCopia("Dispar", "", false, {}, {}) ? 0 : 1;
}
