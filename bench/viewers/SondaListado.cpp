// A viewer's listing as one process, to be timed from outside against a plain C program that
// opens, reads and closes the same files: `sonda_listado crea DIR N` lays out a suite folder
// with N disparity results; `sonda_listado DIR [LINEAS]` does what Quintar does from its start
// to the end of its first listing: folders, language, the listing of every result. With
// LINEAS the list's lines are written there, one per line, to compare two builds.
// `sonda_listado dos DIR` lists twice, as a second click on "Lee datos" does: the
// instructions of the second listing, less those of the first, are what one costs.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "SuiteDispar.h"
#include "viewers/common/Visor.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

int Lista(const QString& raiz, const QString& salida, int veces = 1) {
  ModeloQuintar modelo;
  Visor visor{modelo};
  visor.CargaCarpetas(raiz + "/Programas/Exe");
  if (!visor.LeeNIdioma() || !visor.CargaIdioma()) return 1;
  QList<QByteArray> lineas;
  for (int i = 0; i < veces; ++i) lineas = visor.LlenaListado("", false, {});
  if (salida.isEmpty()) return lineas.size() > 2 ? 0 : 1;
  QFile f(salida);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  for (const QByteArray& l : lineas) f.write(l + '\n');
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 4 && a[1] == QLatin1String("crea")) {
    SuiteDispar::crea(a[2], a[3].toInt());
    return 0;
  }
  if (a.size() == 3 && a[1] == QLatin1String("dos")) return Lista(a[2], {}, 2);
  if (a.size() == 2 || a.size() == 3) return Lista(a[1], a.value(2));
  std::fprintf(stderr, "uso: sonda_listado crea CARPETA N | sonda_listado [dos] CARPETA [LINEAS]\n");
  return 2;
}
