#include <gtest/gtest.h>

#include <QSet>

#include "suite/PruebasSuite.h"

namespace {

// What the installed test programs and the viewers rely on: each test's program, the
// sub-folder of the results folder its program writes to, and its viewer.
struct Fila {
  PruebasSuite::Numero numero;
  const char* programa;
  const char* carpeta;
  const char* visor;
};

const Fila kFilas[] = {
    {PruebasSuite::AV, "ZEL_AVisP", "AV", "Ruvalo"},
    {PruebasSuite::Estereo, "ZEL_Estereo", "Estereo", "Pentiso"},
    {PruebasSuite::CSF, "ZEL_Contraste", "CSF", "Mardel"},
    {PruebasSuite::Dispar, "ZEL_Dispar", "Dispar", "Quintar"},
    {PruebasSuite::Vergencias, "ZEL_Vergencias", "Vergencias", "Solvane"},
    {PruebasSuite::Hess, "ZEL_Hess", "Hess", "Fabrio"},
    {PruebasSuite::Worth, "ZEL_Worth", "Worth", "Gelmor"},
};

}  // namespace

TEST(PruebasSuite, CadaPruebaConSuProgramaCarpetaYVisor) {
  ASSERT_EQ(PruebasSuite::kPruebas.size(), std::size(kFilas));
  ASSERT_EQ(PruebasSuite::UltPrueba, 6);
  for (const Fila& f : kFilas) {
    const PruebasSuite::Prueba& p = PruebasSuite::kPruebas[f.numero];
    EXPECT_STREQ(p.programa, f.programa) << f.numero;
    EXPECT_STREQ(p.carpeta, f.carpeta) << f.numero;
    EXPECT_STREQ(p.visor, f.visor) << f.numero;
  }
}

// The folders in the tests' order, each once, whether or not the results folder ends in "/".
TEST(PruebasSuite, CarpetasDeResultadosEnElOrdenDeLasPruebas) {
  const struct {
    QString resultados;
    QString prefijo;
  } casos[] = {
      {"/suite/Resultados/", "/suite/Resultados/"},
      {"/suite/Resul", "/suite/Resul/"},
      {QString::fromUtf8("/año/Resultados/"), QString::fromUtf8("/año/Resultados/")},
  };
  for (const auto& c : casos) {
    const QList<QString> carpetas = PruebasSuite::CarpetasResultados(c.resultados);
    ASSERT_EQ(carpetas.size(), std::size(kFilas)) << c.resultados.toStdString();
    for (const Fila& f : kFilas)
      EXPECT_EQ(carpetas[f.numero], c.prefijo + QLatin1String(f.carpeta)) << c.resultados.toStdString();
    EXPECT_EQ(QSet<QString>(carpetas.begin(), carpetas.end()).size(), carpetas.size());
  }
}
