// The printer layer drawing into a PDF file (the test destination), read back with poppler.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>

#include "LectorPdf.h"
#include "platform/impresora/Impresora.h"

namespace {

// The test destination is A4 with margins of a quarter inch: the printable area in points.
constexpr double kMargen = 18.0;
constexpr double kAnchoUtil = 595.276 - 2 * kMargen;
constexpr double kAltoUtil = 841.890 - 2 * kMargen;

class ImpresoraPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LectorPdf::disponible()) << "Hace falta pdftotext (paquete poppler-utils)";
    ASSERT_TRUE(dir_.isValid());
    pdf_ = dir_.filePath(QStringLiteral("salida.pdf"));
    Impresora::fijaDestinoPdf(pdf_);
  }
  void TearDown() override { Impresora::quitaDestinoPdf(); }

  // The lines of the printed text, blanks squeezed, empty lines left out.
  QStringList lineasImpresas() const {
    QStringList lineas;
    for (const QString& l : LectorPdf::texto(pdf_).split('\n')) {
      const QString s = l.simplified();
      if (!s.isEmpty()) lineas.append(s);
    }
    return lineas;
  }

  const PalabraPdf& palabra(const QList<PalabraPdf>& palabras, const QString& texto) {
    const int i = LectorPdf::busca(palabras, texto);
    EXPECT_GE(i, 0) << "no está impreso: " << texto.toStdString();
    static const PalabraPdf vacia;
    return i < 0 ? vacia : palabras[i];
  }

  QTemporaryDir dir_;
  QString pdf_;
};

// The viewers' printout: blank lines, a heading, a blank line, then the list, in bold
// Courier New at the printer's size.
TEST_F(ImpresoraPdf, ListadoSaleEnOrdenYConSusLetras) {
  const QList<QByteArray> lista = {
      "ID        Fecha      Hora    Resultado", "1234      2024/03/05 10h15m  2,5",
      "\xD1u-7     2024/03/06 11h00m  \x80 10\xBA",  // Ñu-7 ... € 10º
  };
  Impresora imp;
  ASSERT_TRUE(imp.comienza());
  imp.fuente(QStringLiteral("Courier New"), 0, true);
  imp.imprimeLinea();
  imp.imprimeLinea();
  imp.imprimeLinea();
  imp.imprimeLinea("          Disparidad     fichero: Dispar(2024-03-05)");
  imp.imprimeLinea();
  for (const QByteArray& l : lista) imp.imprimeLinea(l);
  const Resultado r = imp.termina();
  ASSERT_TRUE(r) << r.mensaje.toStdString();

  const QStringList esperadas = {
      QStringLiteral("Disparidad fichero: Dispar(2024-03-05)"),
      QStringLiteral("ID Fecha Hora Resultado"),
      QStringLiteral("1234 2024/03/05 10h15m 2,5"),
      QStringLiteral("Ñu-7 2024/03/06 11h00m € 10º"),
  };
  EXPECT_EQ(lineasImpresas(), esperadas);

  // Line by line: the heading is on the fourth line, the list starts on the sixth.
  const QList<PalabraPdf> palabras = LectorPdf::palabras(pdf_);
  const double yCabecera = palabra(palabras, QStringLiteral("Disparidad")).caja.top();
  const double y1 = palabra(palabras, QStringLiteral("ID")).caja.top();
  const double y2 = palabra(palabras, QStringLiteral("1234")).caja.top();
  const double paso = y2 - y1;
  EXPECT_GT(paso, 10.0);  // 10 points and some leading
  EXPECT_LT(paso, 13.5);
  EXPECT_NEAR(yCabecera - kMargen, 3 * paso, 1.5);
  EXPECT_NEAR(y1 - yCabecera, 2 * paso, 0.5);

  bool negritaFija = false;
  for (const QString& f : LectorPdf::fuentes(pdf_))
    if (f.contains(QLatin1String("Mono")) && f.contains(QLatin1String("Bold"))) negritaFija = true;
  EXPECT_TRUE(negritaFija) << LectorPdf::fuentes(pdf_).join(' ').toStdString();
}

// Lines past the bottom of the page go on to a new page; none is cut at the bottom.
TEST_F(ImpresoraPdf, ImprimeLineaPasaDePagina) {
  constexpr int kLineas = 150;
  Impresora imp;
  ASSERT_TRUE(imp.comienza());
  imp.fuente(QStringLiteral("Courier New"), 10, false);
  for (int i = 0; i < kLineas; ++i) imp.imprimeLinea(QByteArray("Linea") + QByteArray::number(1000 + i));
  ASSERT_TRUE(imp.termina());

  QList<PaginaPdf> paginas;
  const QList<PalabraPdf> palabras = LectorPdf::palabras(pdf_, &paginas);
  ASSERT_EQ(palabras.size(), kLineas);
  ASSERT_GE(paginas.size(), 2);
  QList<int> porPagina(paginas.size(), 0);
  for (int i = 0; i < kLineas; ++i) {
    const PalabraPdf& p = palabras[i];
    EXPECT_EQ(p.texto, QStringLiteral("Linea%1").arg(1000 + i));
    EXPECT_LE(p.caja.bottom(), kMargen + kAltoUtil + 0.5) << "línea " << i;
    EXPECT_NEAR(p.caja.left(), kMargen, 1.5);
    if (i > 0 && p.pagina == palabras[i - 1].pagina) {
      EXPECT_GT(p.caja.top(), palabras[i - 1].caja.top());
    } else if (i > 0) {
      EXPECT_EQ(p.pagina, palabras[i - 1].pagina + 1);
      EXPECT_NEAR(p.caja.top(), kMargen, 1.5) << "una página nueva empieza arriba";
    }
    ++porPagina[p.pagina];
  }
  // The first page is filled: one line more would not have fitted.
  const double paso = palabras[1].caja.top() - palabras[0].caja.top();
  EXPECT_LE(porPagina[0] * paso, kAltoUtil + 0.5);
  EXPECT_GT((porPagina[0] + 1) * paso, kAltoUtil - 0.5);
}

// The report page's scale: 60 units across and 80 down the printable area.
TEST_F(ImpresoraPdf, EscalaUsuarioColocaYCentra) {
  Impresora imp;
  imp.escalaUsuario(60, 80);
  ASSERT_TRUE(imp.comienza());
  imp.fuente(QStringLiteral("Tahoma"), 12, true);
  const QByteArray titulo = "ZEL Vision";
  const double ancho = imp.anchoTexto(titulo);
  imp.escribe(30 - ancho / 2, 5, titulo);
  imp.fuente(QStringLiteral("Tahoma"), 10, true);
  imp.escribe(45, 10, "ID:");
  imp.escribe(28, 10, "ZEL");
  imp.escribe(55, 4, "2/3");
  imp.fuente(QStringLiteral("Courier New"), 10, false);
  imp.escribe(10, 14, "primera");
  imp.escribe(10, 15, "segunda");
  imp.escribe(0, 79, "abajo");
  ASSERT_TRUE(imp.termina());

  const QList<PalabraPdf> palabras = LectorPdf::palabras(pdf_);
  const QRectF zel = palabra(palabras, QStringLiteral("ZEL")).caja;
  const QRectF vision = palabra(palabras, QStringLiteral("Vision")).caja;
  EXPECT_NEAR((zel.left() + vision.right()) / 2, kMargen + kAnchoUtil / 2, 1.0) << "el título queda centrado";
  EXPECT_NEAR(vision.right() - zel.left(), ancho * kAnchoUtil / 60, 2.0) << "anchoTexto es el ancho impreso";
  EXPECT_NEAR(zel.top(), kMargen + 5 * kAltoUtil / 80, 2.0);

  struct Caso {
    const char* texto;
    double x, y;
  };
  const Caso casos[] = {
      {"ID:", 45, 10}, {"2/3", 55, 4}, {"primera", 10, 14}, {"segunda", 10, 15}, {"abajo", 0, 79}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const QRectF caja = palabra(palabras, QString::fromLatin1(c.texto)).caja;
    EXPECT_NEAR(caja.left(), kMargen + c.x * kAnchoUtil / 60, 1.5);
    EXPECT_NEAR(caja.top(), kMargen + c.y * kAltoUtil / 80, 2.0);
  }
  // The second "ZEL" is the one at 28, the first is the title's.
  const int segundoZel = LectorPdf::busca(palabras, QStringLiteral("ZEL"),
                                          LectorPdf::busca(palabras, QStringLiteral("ZEL")) + 1);
  ASSERT_GE(segundoZel, 0);
  EXPECT_NEAR(palabras[segundoZel].caja.left(), kMargen + 28 * kAnchoUtil / 60, 1.5);
}

// Without a user scale, positions and widths are twips from the printable area's corner.
TEST_F(ImpresoraPdf, SinEscalaLasUnidadesSonTwips) {
  Impresora imp;
  ASSERT_TRUE(imp.comienza());
  imp.fuente(QStringLiteral("Courier New"), 10, false);
  // Ten characters of a fixed-width font are six ems: 60 points, 1200 twips.
  EXPECT_NEAR(imp.anchoTexto("MMMMMMMMMM"), 1200, 30);
  EXPECT_DOUBLE_EQ(imp.anchoTexto(""), 0);
  imp.escribe(1440, 2880, "Twips");
  ASSERT_TRUE(imp.termina());

  const QRectF caja = palabra(LectorPdf::palabras(pdf_), QStringLiteral("Twips")).caja;
  EXPECT_NEAR(caja.left(), kMargen + 72, 1.5);
  EXPECT_NEAR(caja.top(), kMargen + 144, 2.0);
}

// An empty name keeps the font, a size of 0 keeps the size; bold alone changes.
TEST_F(ImpresoraPdf, FuenteConservaNombreYTamano) {
  Impresora imp;
  ASSERT_TRUE(imp.comienza());
  EXPECT_GT(imp.anchoTexto("MMMMMMMMMM") / imp.anchoTexto("iiiiiiiiii"), 2.0) << "Arial por omisión";
  imp.fuente(QStringLiteral("Courier New"), 14, false);
  imp.fuente(QString(), 0, true);
  EXPECT_NEAR(imp.anchoTexto("MMMMMMMMMM"), 10 * 0.6 * 14 * 20, 40);
  EXPECT_NEAR(imp.anchoTexto("iiiiiiiiii"), imp.anchoTexto("MMMMMMMMMM"), 1);
  imp.escribe(0, 0, "Negrita");
  ASSERT_TRUE(imp.termina());
  bool negrita = false;
  for (const QString& f : LectorPdf::fuentes(pdf_)) negrita = negrita || f.contains(QLatin1String("Bold"));
  EXPECT_TRUE(negrita);
}

TEST_F(ImpresoraPdf, LineasSeDibujan) {
  Impresora imp;
  imp.escalaUsuario(60, 80);
  ASSERT_TRUE(imp.comienza());
  imp.linea(0, 40, 60, 40);
  imp.linea(30, 0, 30, 80);
  ASSERT_TRUE(imp.termina());

  QProcess pdftoppm;
  const QString base = dir_.filePath(QStringLiteral("pagina"));
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf_, base});
  ASSERT_TRUE(pdftoppm.waitForFinished(30000) && pdftoppm.exitCode() == 0);
  const QImage imagen(base + QStringLiteral(".png"));
  ASSERT_FALSE(imagen.isNull());
  const double pixPorPunto = 150.0 / 72;

  // The darkest pixel within two pixels across the line at that point, 0 black to 255 white.
  auto oscuridad = [&](double xPuntos, double yPuntos, bool horizontal) {
    const int x = std::lround(xPuntos * pixPorPunto), y = std::lround(yPuntos * pixPorPunto);
    int minimo = 255;
    for (int d = -2; d <= 2; ++d)
      minimo = std::min(minimo, qGray(horizontal ? imagen.pixel(x, y + d) : imagen.pixel(x + d, y)));
    return minimo;
  };
  const double yMedio = kMargen + kAltoUtil / 2, xMedio = kMargen + kAnchoUtil / 2;
  for (double f : {0.05, 0.25, 0.75, 0.95}) {
    EXPECT_LT(oscuridad(kMargen + f * kAnchoUtil, yMedio, true), 160) << "horizontal en " << f;
    EXPECT_LT(oscuridad(xMedio, kMargen + f * kAltoUtil, false), 160) << "vertical en " << f;
    EXPECT_EQ(oscuridad(kMargen + f * kAnchoUtil, yMedio + 10, true), 255) << "fuera de la línea";
  }
}

// The object prints one document after another, keeping its scale and font.
TEST_F(ImpresoraPdf, SegundoDocumentoConservaEscalaYFuente) {
  Impresora imp;
  imp.escalaUsuario(60, 80);
  imp.fuente(QStringLiteral("Courier New"), 10, false);
  ASSERT_TRUE(imp.comienza());
  imp.escribe(0, 0, "uno");
  ASSERT_TRUE(imp.termina());
  ASSERT_TRUE(imp.comienza());
  imp.escribe(30, 40, "dos");
  ASSERT_TRUE(imp.termina());

  const QList<PalabraPdf> palabras = LectorPdf::palabras(pdf_);
  ASSERT_EQ(palabras.size(), 1);
  EXPECT_EQ(palabras[0].texto, QStringLiteral("dos"));
  EXPECT_NEAR(palabras[0].caja.left(), kMargen + kAnchoUtil / 2, 1.5);
  EXPECT_NEAR(palabras[0].caja.top(), kMargen + kAltoUtil / 2, 2.0);
  for (const QString& f : LectorPdf::fuentes(pdf_))
    EXPECT_TRUE(f.contains(QLatin1String("Mono"))) << f.toStdString();
}

TEST_F(ImpresoraPdf, ErroresDeDocumento) {
  EXPECT_TRUE(Impresora::compruebaImpresora()) << "el destino de prueba hace de impresora";

  Impresora sinComenzar;
  EXPECT_DOUBLE_EQ(sinComenzar.anchoTexto("texto"), 0);
  sinComenzar.imprimeLinea("nada");  // without a document: nothing happens
  const Resultado r = sinComenzar.termina();
  EXPECT_EQ(r.codigo, CodigoError::ImpresionFallida);
  EXPECT_FALSE(r.mensaje.isEmpty());

  const QString imposible = dir_.filePath(QStringLiteral("no/existe/salida.pdf"));
  Impresora::fijaDestinoPdf(imposible);
  Impresora imp;
  const Resultado c = imp.comienza();
  EXPECT_EQ(c.codigo, CodigoError::ImpresionFallida);
  EXPECT_TRUE(c.mensaje.contains(imposible)) << c.mensaje.toStdString();
  imp.escribe(0, 0, "nada");
  EXPECT_FALSE(imp.termina());
}

}  // namespace
