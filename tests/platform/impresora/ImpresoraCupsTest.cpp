// Printing through the machine's real CUPS queue that writes PDF files (set up by
// scripts/prepara-impresora.sh), read back from the folder where the queue leaves them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "ColaPdf.h"
#include "LectorPdf.h"
#include "platform/impresora/Impresora.h"

namespace {

using namespace ColaPdf;

class ImpresoraCups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LectorPdf::disponible()) << "Hace falta pdftotext (paquete poppler-utils)";
    cola_ = cola();
    if (cola_.isEmpty())
      GTEST_SKIP() << "No hay una cola cups-pdf (ZEL_COLA_PDF, o PDF): ejecute scripts/prepara-impresora.sh";
    if (!QFileInfo(carpeta()).isDir())
      GTEST_SKIP() << "No existe la carpeta de los PDF de la cola (" << carpeta().toStdString()
                   << "); ZEL_CARPETA_PDF la indica";
    marca_ = QStringLiteral("marca%1x%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate(), 0, 36);
    previos_ = pdfs();
    // The layer prints on the default printer: for this process, the queue.
    destino_.emplace("LPDEST", cola_.toLocal8Bit());
  }

  // The viewers' printout, with this test's mark in its heading and on its last line.
  void imprimeListado(Impresora& imp) {
    imp.fuente(QStringLiteral("Courier New"), 0, true);
    imp.imprimeLinea();
    imp.imprimeLinea(QByteArray("          Cabecera ") + marca_.toLatin1());
    imp.imprimeLinea();
    imp.imprimeLinea("1234      2024/03/05 10h15m");
    imp.imprimeLinea("\xD1u-7      2024/03/06 11h00m");  // Ñu-7
    imp.imprimeLinea(QByteArray("fin ") + marca_.toLatin1());
  }

  // The PDF the queue wrote for this test, checked and then removed.
  void compruebaListadoImpreso() {
    const auto impreso = espera(previos_, QStringLiteral("fin ") + marca_);
    ASSERT_TRUE(impreso.has_value()) << "la cola " << cola_.toStdString() << " no dejó el PDF en "
                                     << carpeta().toStdString() << " en " << kEsperaSegundos << " s";
    const QString& texto = impreso->second;
    const qsizetype cabecera = texto.indexOf(QStringLiteral("Cabecera ") + marca_);
    const qsizetype primera = texto.indexOf(QStringLiteral("1234      2024/03/05 10h15m"));
    const qsizetype segunda = texto.indexOf(QStringLiteral("Ñu-7      2024/03/06 11h00m"));
    const qsizetype ultima = texto.indexOf(QStringLiteral("fin ") + marca_);
    EXPECT_GE(cabecera, 0) << texto.toStdString();
    EXPECT_GT(primera, cabecera);
    EXPECT_GT(segunda, primera);
    EXPECT_GT(ultima, segunda);
    QFile::remove(impreso->first);
  }

  QString cola_;
  std::optional<VariableEntorno> destino_;
  QString marca_;
  QSet<QString> previos_;
};

TEST_F(ImpresoraCups, ImprimeEnLaColaPdf) {
  ASSERT_TRUE(Impresora::compruebaImpresora());
  Impresora imp;
  ASSERT_TRUE(imp.comienza());
  imprimeListado(imp);
  const Resultado r = imp.termina();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  compruebaListadoImpreso();
}

// A machine without the lp command prints through Qt's own CUPS engine.
TEST_F(ImpresoraCups, SinLpImprimeConElMotorDeQt) {
  QTemporaryDir vacia;
  ASSERT_TRUE(vacia.isValid());
  {
    VariableEntorno camino("PATH", QFile::encodeName(vacia.path()));
    Impresora imp;
    ASSERT_TRUE(imp.comienza());
    imprimeListado(imp);
    const Resultado r = imp.termina();
    ASSERT_TRUE(r) << r.mensaje.toStdString();
  }
  compruebaListadoImpreso();
}

// The scheduler gone between the beginning and the end of the document: the end says so.
TEST_F(ImpresoraCups, TerminaInformaSiLaColaNoRecibe) {
  Impresora imp;
  ASSERT_TRUE(imp.comienza());
  imprimeListado(imp);
  VariableEntorno servidor("CUPS_SERVER", "/no-existe/cups.sock");
  const Resultado r = imp.termina();
  EXPECT_EQ(r.codigo, CodigoError::ImpresionFallida);
  EXPECT_TRUE(r.mensaje.contains(cola_)) << r.mensaje.toStdString();
}

}  // namespace
