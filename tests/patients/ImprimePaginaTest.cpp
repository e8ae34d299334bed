// A report page printed: into a PDF file (the printer layer's test destination), to check
// places and letters, and through the machine's real CUPS queue "PDF".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "ColaPdf.h"
#include "LectorPdf.h"
#include "patients/DisenoPizarra.h"
#include "patients/ImprimePagina.h"
#include "patients/InformeResultados.h"
#include "platform/fuentes/FuentesSuite.h"
#include "platform/impresora/Impresora.h"

namespace {

// The test destination is A4 with margins of a quarter inch: the printable area in points.
constexpr double kMargen = 18.0;
constexpr double kAnchoUtil = 595.276 - 2 * kMargen;
constexpr double kAltoUtil = 841.890 - 2 * kMargen;

double x(double unidades) { return kMargen + unidades * kAnchoUtil / 60; }
double y(double unidades) { return kMargen + unidades * kAltoUtil / 80; }

// Three pages of blocks of 20 lines ("b<block>l<line>"), page 2 shown.
InformeResultados informe(const QByteArray& marca) {
  InformeResultados inf;
  int i = 1;
  for (int b = 0; b < 7; ++b) {
    inf.LineasInforme[i++] = "";
    for (int k = 0; k < 19; ++k)
      inf.LineasInforme[i++] = "b" + QByteArray::number(b) + "l" + QByteArray::number(k);
  }
  inf.LineasInforme[i++] = "";
  inf.LineasInforme[i++] = "fin " + marca;
  inf.UltLinea = i - 1;
  inf.Pagina();
  inf.PaginaActual = inf.NumPaginas;
  return inf;
}

class ImprimePaginaPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LectorPdf::disponible()) << "Hace falta pdftotext (paquete poppler-utils)";
    ASSERT_TRUE(dir_.isValid());
    pdf_ = dir_.filePath(QStringLiteral("pagina.pdf"));
    Impresora::fijaDestinoPdf(pdf_);
  }
  void TearDown() override { Impresora::quitaDestinoPdf(); }

  QRectF caja(const QList<PalabraPdf>& p, const QString& texto, int desde = 0) {
    const int i = LectorPdf::busca(p, texto, desde);
    EXPECT_GE(i, 0) << "no está impreso: " << texto.toStdString();
    return i < 0 ? QRectF() : p[i].caja;
  }

  QTemporaryDir dir_;
  QString pdf_;
};

TEST_F(ImprimePaginaPdf, PaginaDeUnaSesion) {
  InformeResultados inf = informe("m");
  ASSERT_EQ(inf.NumPaginas, 3);
  inf.PaginaActual = 2;
  const Resultado r = ImprimePagina(inf, "ZEL Vision", "\xD1u1", true, "2024-03-05");
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const QList<PalabraPdf> p = LectorPdf::palabras(pdf_);

  // The title centred on the page by its measured width, at 5 units down: it starts where
  // the centring rule puts a title of the width it was drawn with, and the rule's two
  // roundings keep its middle within three quarters of a unit of the page's.
  const QRectF zel = caja(p, "ZEL");
  const QRectF vision = caja(p, "Vision");
  const double unidad = kAnchoUtil / 60;
  EXPECT_NEAR(zel.left(), x(DisenoPizarra::XTitulo((vision.right() - zel.left()) / unidad)), 1.5);
  EXPECT_NEAR((zel.left() + vision.right()) / 2, x(30), 0.75 * unidad);
  EXPECT_NEAR(zel.top(), y(5), 2.0);
  EXPECT_NEAR(caja(p, "ID:").left(), x(45), 1.5);
  EXPECT_NEAR(caja(p, "ID:").top(), y(10), 2.0);
  EXPECT_NEAR(caja(p, QString::fromUtf8("Ñu1")).top(), y(10), 2.0);
  const int segundoZel = LectorPdf::busca(p, "ZEL", LectorPdf::busca(p, "ZEL") + 1);
  ASSERT_GE(segundoZel, 0);
  EXPECT_NEAR(p[segundoZel].caja.left(), x(28), 1.5);
  EXPECT_EQ(p[segundoZel + 1].texto, "Test");
  EXPECT_NEAR(caja(p, "2024-03-05").left(), x(45), 1.5);
  EXPECT_NEAR(caja(p, "2024-03-05").top(), y(11), 2.0);
  EXPECT_NEAR(caja(p, "2/3").left(), x(55), 1.5);
  EXPECT_NEAR(caja(p, "2/3").top(), y(4), 2.0);

  // Page 2 holds the lines after the marker P1, one a unit from 14 on, after their indent.
  const QList<QByteArray> lineas = inf.LineasDePagina(2);
  ASSERT_EQ(lineas.first(), "b2l0");
  const double blanco = caja(p, "b2l1").left() - caja(p, "b2l0").left();
  EXPECT_NEAR(blanco, 2 * 0.6 * 10, 1.0) << "four blanks against two, in Courier New 10";
  for (int k = 0; k < lineas.size(); ++k) {
    if (lineas[k].isEmpty()) continue;
    const QRectF c = caja(p, QString::fromLatin1(lineas[k]));
    EXPECT_NEAR(c.top(), y(14 + k), 2.0) << lineas[k].constData();
  }
  EXPECT_LT(LectorPdf::busca(p, "b1l18"), 0) << "page 1 is not printed";
  EXPECT_LT(LectorPdf::busca(p, "b5l0"), 0) << "page 3 is not printed";

  // The two fonts as the printer layer maps them on this machine.
  const QString sinBlancos = LectorPdf::fuentes(pdf_).join(' ');
  for (const char* windows : {"Tahoma", "Courier New"})
    EXPECT_TRUE(sinBlancos.contains(FuentesSuite::familiaInstalada(windows).remove(' ')))
        << windows << ": " << sinBlancos.toStdString();
}

TEST_F(ImprimePaginaPdf, PaginaDeUnaPruebaSinFecha) {
  InformeResultados inf = informe("m");
  inf.PaginaActual = 1;
  ASSERT_TRUE(ImprimePagina(inf, "Consulta Ruiz", "ab1", false, "2024-03-05"));
  const QString texto = LectorPdf::texto(pdf_);
  EXPECT_TRUE(texto.contains("Consulta Ruiz"));
  EXPECT_TRUE(texto.contains("1/3"));
  EXPECT_FALSE(texto.contains("2024-03-05")) << texto.toStdString();
}

class ImprimePaginaCups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LectorPdf::disponible()) << "Hace falta pdftotext (paquete poppler-utils)";
    const QString cola = ColaPdf::cola();
    if (cola.isEmpty())
      GTEST_SKIP() << "No hay una cola cups-pdf (ZEL_COLA_PDF, o PDF): ejecute scripts/prepara-impresora.sh";
    if (!QFileInfo(ColaPdf::carpeta()).isDir()) GTEST_SKIP() << "No existe la carpeta de los PDF de la cola";
    marca_ = QStringLiteral("marca%1x%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate(), 0, 36)
                 .toLatin1();
    previos_ = ColaPdf::pdfs();
    // The page goes to the default printer: for this process, the queue.
    destino_.emplace("LPDEST", cola.toLocal8Bit());
  }
  std::optional<VariableEntorno> destino_;
  QByteArray marca_;
  QSet<QString> previos_;
};

// Heading, ID, date, page number and the page's lines in order, as the queue wrote them.
TEST_F(ImprimePaginaCups, ImprimeEnLaColaPdf) {
  InformeResultados inf = informe(marca_);
  const Resultado r = ImprimePagina(inf, "ZEL Vision", "ab1", true, "2024-03-05");
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const auto impreso = ColaPdf::espera(previos_, QStringLiteral("fin ") + QString::fromLatin1(marca_));
  ASSERT_TRUE(impreso.has_value()) << "la cola no dejó el PDF en " << ColaPdf::kEsperaSegundos << " s";
  const QString& t = impreso->second;
  qsizetype antes = -1;
  for (const QString& parte : {QStringLiteral("3/3"), QStringLiteral("ZEL Vision"), QStringLiteral("ID: ab1"),
                               QStringLiteral("2024-03-05"), QStringLiteral("b6l0"), QStringLiteral("b6l18"),
                               QStringLiteral("fin ") + QString::fromLatin1(marca_)}) {
    const qsizetype i = t.indexOf(parte);
    EXPECT_GT(i, antes) << parte.toStdString() << "\n" << t.toStdString();
    antes = std::max(antes, i);
  }
  EXPECT_FALSE(t.contains("b4l18")) << "only page 3";
  QFile::remove(impreso->first);
}

// The scheduler gone while the page is printed: the error says so, nothing is claimed.
TEST_F(ImprimePaginaCups, ColaQueNoRecibe) {
  VariableEntorno servidor("CUPS_SERVER", "/no-existe/cups.sock");
  const Resultado r = ImprimePagina(informe(marca_), "ZEL Vision", "ab1", true, "2024-03-05");
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.mensaje.isEmpty());
}

}  // namespace
