// A viewer's export as one process, to be timed from outside against the bare copy of a
// file of the workbook's size: `sonda_exportacion crea DIR` lays out a suite folder with
// 253 disparity results; `sonda_exportacion DIR` does what Quintar does from its start to
// the end of an export of every result: folders, language, the listing, then the workbook
// "Bench" in ExcelFiles.
#include <QCoreApplication>
#include <cstdio>

#include "SuiteDispar.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

constexpr int kFilas = 253;

int Exporta(const QString& raiz) {
  ModeloQuintar modelo;
  LibroQuintar libro{modelo};
  Visor visor{modelo};
  visor.CargaCarpetas(raiz + "/Programas/Exe");
  if (!visor.LeeNIdioma() || !visor.CargaIdioma()) return 1;
  if (visor.LlenaListado("", false, {}).size() < kFilas) return 1;
  ExportacionLibro e(visor, libro);
  const Resultado r = e.CmdCopia("Bench", "", false, {}, {});
  if (!r) std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
  return r ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 3 && a[1] == QLatin1String("crea")) {
    SuiteDispar::crea(a[2], kFilas);
    return 0;
  }
  if (a.size() == 2) return Exporta(a[1]);
  std::fprintf(stderr, "uso: sonda_exportacion [crea] CARPETA\n");
  return 2;
}
