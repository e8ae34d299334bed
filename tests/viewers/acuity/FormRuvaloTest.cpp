/*
 * Drives the acuity viewer's window on a suite holding two readable result files. It covers
 * start-up with an unreadable file, with no help picture and with a title that is too long, then
 * export to a workbook and printing to PDF. The base fixture answers each message box and records
 * it in `mensajes`. alMensaje also records, in `paneles`, what the message panel shows at that
 * moment. A test that needs the window to stay open writes the help picture before calling `abre`.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "FicheroAV.h"
#include "SuiteVisor.h"
#include "VentanaVisorPrueba.h"
#include "platform/Ficheros.h"
#include "platform/impresora/Impresora.h"
#include "viewers/acuity/LibroRuvalo.h"
#include "viewers/acuity/ModeloRuvalo.h"
#include "viewers/common/FormVisor.h"

namespace {

using FormRuvalo = VentanaVisor<ModeloRuvalo, LibroRuvalo>;

class FormRuvaloTest : public VentanaVisorPrueba<FormRuvalo> {
 protected:
  void SetUp() override {
    VentanaVisorPrueba<FormRuvalo>::SetUp();
    suite.creaCarpeta("Resultados/AV");
    FicheroAV f;
    // One second-block row per file, so each readable file gives one line of the listing.
    f.bloque2 = {{"0.8", "0.5", "1", "0"}};
    suite.escribeResultado("12(2024-03-05)10h00m", f.datos(), "AV");
    suite.escribeResultado("1A(2024-03-05)10h02m", f.datos(), "AV");
  }
  // What the message panel shows while a message box is up.
  void alMensaje(const QString&) override {
    // Before the window exists there is no panel to read.
    if (!ventana) return;
    QStringList panel;
    for (const char* n : {"Lineas0", "Lineas1", "Lineas2"}) {
      const auto* linea = ventana->findChild<QLabel*>(QLatin1String(n));
      // A hidden or missing line is recorded as "-", so " G282 |-| G284 " means the first and
      // third lines showed and the second was hidden.
      panel.append(linea && linea->isVisibleTo(ventana) ? linea->text() : QStringLiteral("-"));
    }
    paneles.append(panel.join('|'));
  }

  void escribeAyuda() const {
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    // Without this picture the viewer shows G191 and closes. The help label takes the picture's 40
    // x 30 size.
    suite.creaCarpeta("Programas/G2");
    ASSERT_TRUE(imagen.save(suite.ruta("Programas/G2/AExcel.JPG"), "JPG"));
  }

  QStringList paneles;
};

}  // namespace

TEST_F(FormRuvaloTest, ArranqueYMensajeDeLecturaEnDosLineas) {
  escribeAyuda();
  // Holding only "\"x\"", this file cannot be read as an acuity file.
  suite.escribeResultado("12 roto", "\"x\"", "AV");
  auto f = abre();
  ASSERT_TRUE(f->isVisible()) << mensajes.join('|').toStdString();
  EXPECT_EQ(f->objectName(), "FormRuvalo");
  EXPECT_EQ(f->windowTitle(), "I73 (G119)");
  EXPECT_EQ(control<QLineEdit>(f.get(), "Nombre")->text(), "DAV(2024-03-05)");
  EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("ChkSigno")), nullptr);
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("Frame4")), nullptr);
  EXPECT_EQ(control<QLabel>(f.get(), "Ayuda")->size(), QSize(40, 30));

  // The unreadable file's message comes while the list is read, with the panel up.
  EXPECT_EQ(mensajes, QStringList{"G67\n12 roto"});
  EXPECT_EQ(paneles, QStringList{" G282 |-| G284 "});
  EXPECT_FALSE(control<QWidget>(f.get(), "Mensaje")->isVisible());

  // Two header lines plus the two readable files; the broken file gives no line.
  const QStringList l = lineas(f.get());
  ASSERT_EQ(l.size(), 4);
  EXPECT_TRUE(l[1].startsWith("  ID           G287"));
  EXPECT_TRUE(l.contains(
      " 12          2024/03/05  10h00m      40     0.80     0.50     1.00    0.097    0.301    0.000"));

  control<QLineEdit>(f.get(), "ID0")->setText("12");
  mensajes.clear();
  // With the filter "12", 1A drops out and 3 lines remain, but "12 roto" still passes the filter,
  // so its message comes again.
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdLee"), Qt::LeftButton);
  EXPECT_EQ(lineas(f.get()).size(), 3);
  EXPECT_EQ(mensajes, QStringList{"G67\n12 roto"});
}

TEST_F(FormRuvaloTest, SinImagenDeAyudaElVisorTermina) {
  auto f = abre();
  EXPECT_EQ(mensajes, QStringList{"G191"});
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FormRuvaloTest, TituloDemasiadoLargoTermina) {
  escribeAyuda();
  // Each text reads "Texto general largo " followed by its number, so the title, text 119, has 23
  // characters, past the 19 that ModeloRuvaloTest shows still fit. The failure message is text 191
  // of the same table.
  suite.escribeTabla("General0", 310, "Texto general largo ");  // the title has 23 characters
  auto f = abre();
  EXPECT_EQ(mensajes, QStringList{"Texto general largo 191"});
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FormRuvaloTest, LibroYCabeceraImpresa) {
  escribeAyuda();
  auto f = abre();
  ASSERT_TRUE(f->isVisible());
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  EXPECT_TRUE(suite.existe("ExcelFiles/DAV(2024-03-05).xls"));
  EXPECT_EQ(control<QLabel>(f.get(), "Lineas1")->text(), " G285 ");
  // A second export reuses the workbook.
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();

  const QString pdf = suite.ruta("lista.pdf");
  // The print goes to a PDF file, and pdftotext turns it back into text so the printed header can
  // be checked.
  Impresora::fijaDestinoPdf(pdf);
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdImprime"), Qt::LeftButton);
  Impresora::quitaDestinoPdf();
  ASSERT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains("G119     G290DAV(2024-03-05)")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("logMAR")) << texto.toStdString();
}
