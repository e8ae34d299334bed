// A viewer's export as one process, to be timed from outside against the bare copy of a
// file of the workbook's size: `sonda_exportacion crea DIR` lays out a suite folder with
// 253 disparity results; `sonda_exportacion DIR` does what Quintar does from its start to
// the end of an export of every result: folders, language, the listing, then the workbook
// "Bench" in ExcelFiles. `sonda_exportacion csv DIR FILE` writes the same rows and columns as
// comma-separated values, for a spreadsheet program to convert into a workbook.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "SuiteDispar.h"
#include "platform/Ficheros.h"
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

// The workbook's rows and columns as comma-separated values: two header rows, then one row
// per listed result (magnitude layout, the layout of the export above).
int EscribeCsv(const QString& raiz, const QString& fichero) {
  ModeloQuintar modelo;
  Visor visor{modelo};
  visor.CargaCarpetas(raiz + "/Programas/Exe");
  if (!visor.LeeNIdioma() || !visor.CargaIdioma()) return 1;
  const QByteArray& t = modelo.TituloHoja;
  const auto& c = modelo.Cabecera;
  const auto q = [](const QByteArray& texto) { return '"' + texto + '"'; };
  QByteArray csv = q(t) + ",,,,Horizontal,,," + q(c[1]) + '\n';
  csv += "ID," + q(c[2]) + ',' + q(c[3]) + ",D(cm)," + q(c[5]) + ',' + q(c[6]) + ',' + q(c[7]) + ',' +
         q(c[5]) + ',' + q(c[6]) + ',' + q(c[7]) + '\n';
  int filas = 0;
  for (const Ficheros::FicheroCarpeta& f : Ficheros::listaFicheros(visor.DirResultados)) {
    if (!visor.LeeFichero(f)) continue;
    const ResultadoDispar& d = modelo.Dato;
    const NombreFichero& n = visor.Fichero;
    csv += n.IdFichero + ',' + n.FechaFichero + ',' + n.HoraFichero + ',' + d.Distancia + ',' +
           QByteArray::number(d.ValorH) + ',' + QByteArray::number(d.DisparH) + ',' +
           modelo.TextoBaseH(d.BaseH) + ',' + QByteArray::number(d.ValorV) + ',' +
           QByteArray::number(d.DisparV) + ',' + modelo.TextoBaseV(d.BaseV) + '\n';
    ++filas;
  }
  QFile f(fichero);
  return filas == kFilas && f.open(QIODevice::WriteOnly) && f.write(csv) == csv.size() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 3 && a[1] == QLatin1String("crea")) {
    SuiteDispar::crea(a[2], kFilas);
    return 0;
  }
  if (a.size() == 4 && a[1] == QLatin1String("csv")) return EscribeCsv(a[2], a[3]);
  if (a.size() == 2) return Exporta(a[1]);
  std::fprintf(stderr, "uso: sonda_exportacion [crea] CARPETA | sonda_exportacion csv CARPETA FICHERO\n");
  return 2;
}
