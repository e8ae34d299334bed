#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <functional>

#include "FicheroAV.h"
#include "FicheroCSF.h"
#include "PruebaFechaFija.h"
#include "SuiteSolvane.h"
#include "SuiteVisor.h"
#include "viewers/acuity/LibroRuvalo.h"
#include "viewers/acuity/ModeloRuvalo.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"
#include "viewers/contrast/LibroMardel.h"
#include "viewers/contrast/ModeloMardel.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"
#include "viewers/vergence/LibroSolvane.h"
#include "viewers/vergence/ModeloSolvane.h"

// One whole workbook of each viewer layout, exported from one result file on a fixed date,
// must equal, byte for byte, the golden file kept beside this test: a change to any record
// of the workbook shows here before it reaches a reader's leniency. After a deliberate
// change of the format, ZEL_REGENERA_DORADOS=1 writes the golden files anew.
// The same workbook comes from a file written a moment ago, which the export reads again,
// and from one written well before the listing, whose record the export takes from it.

namespace {

constexpr char kNombre[] = "1234(2024-03-05)10h15m";

// Results older than this are settled: the listing keeps what it read of them.
constexpr int kAsentadoMs = 1100;

template <class Modelo, class Libro>
QByteArray exporta(const SuiteVisor& suite, bool signo, bool asentados) {
  if (asentados) QThread::msleep(kAsentadoMs);
  Modelo modelo;
  Libro libro(modelo);
  Visor visor(modelo);
  visor.CargaCarpetas(suite.carpetaPrograma());
  EXPECT_TRUE(visor.LeeNIdioma());
  EXPECT_TRUE(visor.CargaIdioma());
  visor.LlenaListado("", signo, {});
  // The model forgets what it read: the export must put each kept record back.
  if (asentados) modelo.recuperaRegistro(Modelo().registroLeido());
  ExportacionLibro e(visor, libro);
  const Resultado r = e.CmdCopia("Dorado", "", signo, {}, {});
  EXPECT_TRUE(r) << r.mensaje.toStdString();
  return suite.lee("ExcelFiles/Dorado.xls");
}

struct Caso {
  const char* dorado;
  std::function<QByteArray(bool asentados)> libro;
};

QByteArray quintar(bool signo, bool asentados) {
  SuiteVisor s;
  s.escribeResultado(kNombre, FicheroDispar{}.datos());
  return exporta<ModeloQuintar, LibroQuintar>(s, signo, asentados);
}

QByteArray solvane(bool vertical, bool asentados) {
  SuiteSolvane s;
  s.escribeVergencias(kNombre, FicheroVergencias{}.datos());
  return exporta<ModeloSolvane, LibroSolvane>(s, vertical, asentados);
}

QByteArray ruvalo(bool asentados) {
  SuiteVisor s;
  FicheroAV f;
  f.bloque2 = {{"0.8", "0.5", "1.25", "0"}};
  s.escribeResultado(kNombre, f.datos(), QStringLiteral("AV"));
  return exporta<ModeloRuvalo, LibroRuvalo>(s, false, asentados);
}

QByteArray mardel(bool asentados) {
  SuiteMardel s;
  s.escribeCSF(kNombre, FicheroCSF{}.datos());
  return exporta<ModeloMardel, LibroMardel>(s, false, asentados);
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.dorado; }

class LibrosDorados : public PruebaFechaFija, public ::testing::WithParamInterface<Caso> {};

TEST_P(LibrosDorados, LibroIgualAlDorado) {
  const QByteArray libro = GetParam().libro(false);
  ASSERT_FALSE(libro.isEmpty());
  const QString ruta = QStringLiteral(ZEL_DORADOS "/") + QLatin1String(GetParam().dorado);
  if (qEnvironmentVariableIsSet("ZEL_REGENERA_DORADOS")) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(libro) == libro.size()) << ruta.toStdString();
    return;
  }
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "falta el libro dorado " << ruta.toStdString();
  const QByteArray dorado = f.readAll();
  qsizetype i = 0;
  while (i < libro.size() && i < dorado.size() && libro[i] == dorado[i]) ++i;
  EXPECT_TRUE(libro == dorado) << GetParam().dorado << ": " << libro.size() << " bytes frente a "
                               << dorado.size() << ", el primero distinto en el byte " << i;
  EXPECT_TRUE(GetParam().libro(true) == dorado) << GetParam().dorado << ", de ficheros asentados";
}

INSTANTIATE_TEST_SUITE_P(
    Disenos, LibrosDorados,
    ::testing::Values(Caso{"QuintarMagnitud.xls", [](bool a) { return quintar(false, a); }},
                      Caso{"QuintarSigno.xls", [](bool a) { return quintar(true, a); }},
                      Caso{"SolvaneHorizontal.xls", [](bool a) { return solvane(false, a); }},
                      Caso{"SolvaneVertical.xls", [](bool a) { return solvane(true, a); }},
                      Caso{"Ruvalo.xls", [](bool a) { return ruvalo(a); }},
                      Caso{"Mardel.xls", [](bool a) { return mardel(a); }}),
    [](const ::testing::TestParamInfo<Caso>& i) {
      QByteArray n = i.param.dorado;
      return n.left(n.indexOf('.')).toStdString();
    });

}  // namespace
