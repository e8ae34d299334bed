#include <gtest/gtest.h>

#include <QFile>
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

namespace {

constexpr char kNombre[] = "1234(2024-03-05)10h15m";

template <class Modelo, class Libro>
QByteArray exporta(const SuiteVisor& suite, bool signo) {
  Modelo modelo;
  Libro libro(modelo);
  Visor visor(modelo);
  visor.CargaCarpetas(suite.carpetaPrograma());
  EXPECT_TRUE(visor.LeeNIdioma());
  EXPECT_TRUE(visor.CargaIdioma());
  visor.LlenaListado("", signo, {});
  ExportacionLibro e(visor, libro);
  const Resultado r = e.CmdCopia("Dorado", "", signo, {}, {});
  EXPECT_TRUE(r) << r.mensaje.toStdString();
  return suite.lee("ExcelFiles/Dorado.xls");
}

struct Caso {
  const char* dorado;
  std::function<QByteArray()> libro;
};

QByteArray quintar(bool signo) {
  SuiteVisor s;
  s.escribeResultado(kNombre, FicheroDispar{}.datos());
  return exporta<ModeloQuintar, LibroQuintar>(s, signo);
}

QByteArray solvane(bool vertical) {
  SuiteSolvane s;
  s.escribeVergencias(kNombre, FicheroVergencias{}.datos());
  return exporta<ModeloSolvane, LibroSolvane>(s, vertical);
}

QByteArray ruvalo() {
  SuiteVisor s;
  FicheroAV f;
  f.bloque2 = {{"0.8", "0.5", "1.25", "0"}};
  s.escribeResultado(kNombre, f.datos(), QStringLiteral("AV"));
  return exporta<ModeloRuvalo, LibroRuvalo>(s, false);
}

QByteArray mardel() {
  SuiteMardel s;
  s.escribeCSF(kNombre, FicheroCSF{}.datos());
  return exporta<ModeloMardel, LibroMardel>(s, false);
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.dorado; }

class LibrosDorados : public PruebaFechaFija, public ::testing::WithParamInterface<Caso> {};

TEST_P(LibrosDorados, LibroIgualAlDorado) {
  const QByteArray libro = GetParam().libro();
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
}

INSTANTIATE_TEST_SUITE_P(Disenos, LibrosDorados,
                         ::testing::Values(Caso{"QuintarMagnitud.xls", [] { return quintar(false); }},
                                           Caso{"QuintarSigno.xls", [] { return quintar(true); }},
                                           Caso{"SolvaneHorizontal.xls", [] { return solvane(false); }},
                                           Caso{"SolvaneVertical.xls", [] { return solvane(true); }},
                                           Caso{"Ruvalo.xls", [] { return ruvalo(); }},
                                           Caso{"Mardel.xls", [] { return mardel(); }}),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           QByteArray n = i.param.dorado;
                           return n.left(n.indexOf('.')).toStdString();
                         });

}  // namespace
