/*
 * Drives the disparity viewer window, a VentanaVisor over ModeloQuintar and LibroQuintar, the way
 * a user would. Buttons are clicked with QTest, hover and move events are sent directly, and the
 * listing is read back through lineas. The fixture writes three result files before each test;
 * abre opens the window, which lists them straight away, and the messages it shows are recorded in
 * mensajes. The tests cover the start-up texts, the ID filter and the sign check box, button
 * legends, the help picture, workbook export, PDF printing, and how the viewer ends when its texts
 * or folders are missing.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "SuiteVisor.h"
#include "VentanaVisorPrueba.h"
#include "platform/Ficheros.h"
#include "platform/impresora/Impresora.h"
#include "viewers/common/FormVisor.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

using FormQuintar = VentanaVisor<ModeloQuintar, LibroQuintar>;

class FormQuintarTest : public VentanaVisorPrueba<FormQuintar> {
 protected:
  void SetUp() override {
    VentanaVisorPrueba<FormQuintar>::SetUp();
    // The IDs 12, 123 and 1A are chosen so that the "12" filter keeps two files and drops the
    // third.
    suite.escribeResultado("12(2024-03-05)10h00m", FicheroDispar{}.datos());
    suite.escribeResultado("123(2024-03-05)10h01m", FicheroDispar{}.datos());
    suite.escribeResultado("1A(2024-03-05)10h02m", FicheroDispar{}.datos());
  }
};

}  // namespace

// At start-up the caption is I73 followed by the label in parentheses. Focus is in the ID filter,
// the sign box is off, and the list uses a bold fixed-pitch font so its columns line up. Two
// header lines come before the three data rows.
TEST_F(FormQuintarTest, ArranqueConTextosYPrimerListado) {
  auto f = abre();
  EXPECT_EQ(f->objectName(), "FormQuintar");
  EXPECT_EQ(f->windowTitle(), "I73 (G122)");
  EXPECT_EQ(control<QLabel>(f.get(), "Etiqueta")->text(), "G122");
  EXPECT_EQ(control<QLabel>(f.get(), "Label1")->text(), "G286");
  EXPECT_EQ(control<QCheckBox>(f.get(), "ChkSigno")->text(), "G299");
  EXPECT_FALSE(control<QCheckBox>(f.get(), "ChkSigno")->isChecked());
  EXPECT_EQ(control<QLineEdit>(f.get(), "Nombre")->text(), "Dispar(2024-03-05)");
  EXPECT_NE(control<QWidget>(f.get(), "Frame4"), nullptr);
  EXPECT_TRUE(control<QLineEdit>(f.get(), "ID0")->hasFocus());
  const auto* listado = control<QListWidget>(f.get(), "Listado");
  EXPECT_TRUE(listado->font().bold());
  EXPECT_TRUE(listado->font().fixedPitch());
  const QStringList l = lineas(f.get());
  ASSERT_EQ(l.size(), 2 + 3);
  EXPECT_TRUE(l[0].startsWith(QString(44, ' ') + "------ Horizontal"));  // the magnitude display
  EXPECT_FALSE(control<QWidget>(f.get(), "Mensaje")->isVisible());
  EXPECT_TRUE(mensajes.isEmpty());
}

TEST_F(FormQuintarTest, FiltroSignoYFicherosIlegibles) {
  suite.escribeResultado("sin-parentesis", FicheroDispar{}.datos());
  auto f = abre();
  // The first listing reports the name without parentheses as G67, a line break, and then the
  // name.
  EXPECT_EQ(mensajes, QStringList{"G67\nsin-parentesis"});
  mensajes.clear();

  auto* id0 = control<QLineEdit>(f.get(), "ID0");
  QTest::keyClicks(id0, "12");
  EXPECT_EQ(lineas(f.get()).size(), 2 + 3);  // typing does not re-list
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdLee"), Qt::LeftButton);
  QStringList l = lineas(f.get());
  EXPECT_EQ(l.size(), 2 + 2);
  EXPECT_TRUE(mensajes.isEmpty());  // the name without "(" does not pass the filter

  auto* signo = control<QCheckBox>(f.get(), "ChkSigno");
  // The click is placed 6 pixels from the left edge, on the box itself, which turns on the signed
  // layout. The list is redone at once, with the signed header and -1.25 shown with its sign.
  QTest::mouseClick(signo, Qt::LeftButton, {}, QPoint(6, signo->height() / 2));
  l = lineas(f.get());
  ASSERT_EQ(l.size(), 2 + 2);
  EXPECT_TRUE(l[0].startsWith(QString(44, ' ') + "---- Horizontal"));
  EXPECT_TRUE(l[2].contains("        -1.25"));
}

// Entering a button shows only that button's legend, whose text is padded with one blank on each
// side. A mouse move near the window's bottom-left corner then hides all five legends.
TEST_F(FormQuintarTest, LeyendasAlPasarPorLosBotones) {
  auto f = abre();
  const char* botones[5] = {"CmdLee", "CmdImprime", "CmdCopia", "CmdAyuda", "CmdFin"};
  const char* leyendas[5] = {"TexCmd0", "TexCmd1", "TexCmd2", "TexCmd3", "TexCmd4"};
  const QString textos[5] = {" I68 ", " I150 ", " I73 ", " I74 ", " I130 "};
  for (int i = 0; i < 5; ++i) {
    QEvent entra(QEvent::Enter);
    QCoreApplication::sendEvent(control<QToolButton>(f.get(), botones[i]), &entra);
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(control<QLabel>(f.get(), leyendas[j])->isVisible(), i == j) << i << j;
    EXPECT_EQ(control<QLabel>(f.get(), leyendas[i])->text(), textos[i]);
  }
  QMouseEvent mueve(QEvent::MouseMove, QPointF(5, f->height() - 5),
                    f->mapToGlobal(QPointF(5, f->height() - 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f.get(), &mueve);
  for (const char* l : leyendas) EXPECT_FALSE(control<QLabel>(f.get(), l)->isVisible()) << l;
}

TEST_F(FormQuintarTest, AyudaSeMuestraYSeOculta) {
  // A 40 by 30 picture saved as Programas/G2/AExcel.JPG becomes the help label, at the picture's
  // size. The help button shows it and a click on it hides it; it is also hidden when CmdLee is
  // clicked while it is showing.
  QImage imagen(40, 30, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  suite.creaCarpeta("Programas/G2");
  ASSERT_TRUE(imagen.save(suite.ruta("Programas/G2/AExcel.JPG"), "JPG"));
  auto f = abre();
  auto* ayuda = control<QLabel>(f.get(), "Ayuda");
  EXPECT_FALSE(ayuda->isVisible());
  EXPECT_EQ(ayuda->size(), QSize(40, 30));
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdAyuda"), Qt::LeftButton);
  EXPECT_TRUE(ayuda->isVisible());
  QTest::mouseClick(ayuda, Qt::LeftButton);
  EXPECT_FALSE(ayuda->isVisible());
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdAyuda"), Qt::LeftButton);
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdLee"), Qt::LeftButton);
  EXPECT_FALSE(ayuda->isVisible());
}

TEST_F(FormQuintarTest, LibroCreadoYMensajeDeFallo) {
  auto f = abre();
  // Exporting writes the workbook under ExcelFiles without any message. The panel then shows G285
  // while CmdFin stays enabled, and the panel hides itself within three seconds.
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  EXPECT_TRUE(suite.existe("ExcelFiles/Dispar(2024-03-05).xls"));
  auto* mensaje = control<QWidget>(f.get(), "Mensaje");
  EXPECT_TRUE(mensaje->isVisible());
  EXPECT_EQ(control<QLabel>(f.get(), "Lineas1")->text(), " G285 ");
  EXPECT_TRUE(control<QToolButton>(f.get(), "CmdFin")->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(!mensaje->isVisible(), 3000);

  auto* nombre = control<QLineEdit>(f.get(), "Nombre");
  // A name that steps up a folder is refused with G194 and the name. No panel is shown, CmdFin
  // stays enabled, and no fuera.xls appears in the suite folder.
  nombre->setText("../fuera");
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_EQ(mensajes, QStringList{" G194 \n../fuera"});
  EXPECT_FALSE(mensaje->isVisible());
  EXPECT_TRUE(control<QToolButton>(f.get(), "CmdFin")->isEnabled());
  EXPECT_FALSE(suite.existe("fuera.xls"));
}

TEST_F(FormQuintarTest, ImprimeLaListaEnPdf) {
  const QString pdf = suite.ruta("lista.pdf");
  // Printing goes to the PDF file, and the destination is cleared once the click returns. The
  // panel shows G180 and G181 and then hides itself.
  Impresora::fijaDestinoPdf(pdf);
  auto f = abre();
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdImprime"), Qt::LeftButton);
  Impresora::quitaDestinoPdf();
  ASSERT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  EXPECT_EQ(control<QLabel>(f.get(), "Lineas0")->text(), " G180 ");
  EXPECT_EQ(control<QLabel>(f.get(), "Lineas2")->text(), " G181 ");
  QTRY_VERIFY_WITH_TIMEOUT(!control<QWidget>(f.get(), "Mensaje")->isVisible(), 3000);

  QProcess p;
  // pdftotext has to be installed. Its -layout output is searched for the heading with the file
  // name and for every listed line, with runs of blanks collapsed on both sides.
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains("G122     fichero: Dispar(2024-03-05)")) << texto.toStdString();
  // Whole lines, none cut at the page's edge (the layout of blanks is pdftotext's).
  for (const QString& l : lineas(f.get()))
    EXPECT_TRUE(texto.simplified().contains(l.simplified())) << l.toStdString() << "\n"
                                                             << texto.toStdString();
  // The heading comes after three empty lines, the list after one more.
  const QStringList impresas = texto.split('\n');
  // The heading is found by its "fichero: Dispar" text, and the first header line, which holds
  // Horizontal, must be two lines below it.
  const qsizetype cabecera = impresas.indexOf(QRegularExpression(".*fichero: Dispar.*"));
  ASSERT_GE(cabecera, 0);
  EXPECT_TRUE(impresas.value(cabecera + 2).contains("Horizontal"));
}

TEST_F(FormQuintarTest, SinTextosDeIdiomaElVisorTermina) {
  // An Idioma0 table with only 409 entries is too short. The viewer reports G191 and the window
  // does not stay visible.
  suite.escribeTabla("Idioma0", 409, "I");
  auto f = abre();
  EXPECT_EQ(mensajes, QStringList{"G191"});
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FormQuintarTest, SinComunesElVisorTermina) {
  // Without Pref/Comunes, start-up gives exactly one message naming Comunes, and the window is not
  // shown.
  Ficheros::borra(suite.ruta("Pref/Comunes"));
  auto f = abre();
  ASSERT_EQ(mensajes.size(), 1);
  EXPECT_TRUE(mensajes[0].contains("Comunes"));
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FormQuintarTest, CmdFinCierraLaVentana) {
  auto f = abre();
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdFin"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

// Without its results folder the viewer says which folder it misses, at the listing and
// at the export, whose workbook then holds only the headers.
TEST_F(FormQuintarTest, CarpetaDeResultadosQueFalta) {
  ASSERT_TRUE(QDir(suite.ruta("Resultados/Dispar")).removeRecursively());
  // The path is built with QDir::toNativeSeparators so the expected text matches on every
  // platform. The same message comes back at the export, and the workbook is still written.
  const QString aviso = "No se encuentra la carpeta de resultados:\n" +
                        QDir::toNativeSeparators(suite.ruta("Resultados/Dispar")) +
                        "\nEl listado queda vacío. ZEL Test crea esta carpeta al arrancar: ábralo una vez.";
  auto f = abre();
  EXPECT_EQ(mensajes, QStringList{aviso});
  EXPECT_EQ(lineas(f.get()).size(), 2);
  mensajes.clear();
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_EQ(mensajes, QStringList{aviso});
  EXPECT_TRUE(suite.existe("ExcelFiles/Dispar(2024-03-05).xls"));
}
