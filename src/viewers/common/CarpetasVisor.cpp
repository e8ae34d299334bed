/*
 * Works out a viewer's folders from its own program folder. The suite root is cut from that path
 * in front of "/Prog", the suite's folder set is built from the root, and each folder path kept
 * has its closing slashes removed. The test's folder name is joined under the results folder.
 */
#include "viewers/common/CarpetasVisor.h"

#include "platform/Ficheros.h"
#include "suite/CarpetasSuite.h"

namespace {

QString sinBarraFinal(QString r) {
  while (r.size() > 1 && r.endsWith('/')) r.chop(1);
  return r;
}

}  // namespace

QString CarpetasVisor::BuscaRaiz(const QString& carpetaPrograma) {
  // The search starts 14 characters before the end. For example, "/opt/suite/Programas/Exe" has 24
  // characters, so the search starts at 10 and finds "/Prog" there, giving "/opt/suite/".
  const qsizetype desde = std::max<qsizetype>(0, carpetaPrograma.size() - 14);
  const qsizetype k = carpetaPrograma.indexOf(QStringLiteral("/Prog"), desde, Qt::CaseSensitive);
  if (k < 0) return {};
  return carpetaPrograma.left(k + 1);
}

CarpetasVisor CarpetasVisor::desdeCarpetaPrograma(const QString& carpetaPrograma,
                                                  const QByteArray& carpetaPrueba) {
  CarpetasVisor c;
  c.Raiz = BuscaRaiz(carpetaPrograma);
  // An empty root leaves every folder relative to the current one.
  const CarpetasSuite s = CarpetasSuite::desdeRaiz(c.Raiz.isEmpty() ? QStringLiteral(".") : c.Raiz);
  c.DirResultados = Ficheros::ruta(sinBarraFinal(s.RutaResultados), carpetaPrueba);
  c.DirProgramas = sinBarraFinal(s.RutaProgramas);
  c.DirPref = s.DirPref;
  c.DirExcel = sinBarraFinal(s.RutaExcel);
  return c;
}
