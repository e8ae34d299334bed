/*
 * Opens the vergence viewer window over a suite folder holding two results files and drives it as
 * a user would. The tests toggle the sign box, copy to a workbook, print to PDF, and open with an
 * unreadable file or a missing language file. abre, control, lineas and mensajes come from
 * VentanaVisorPrueba. The messages the window raises are checked through mensajes, each test
 * expecting either none or exactly the ones its case produces.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "SuiteSolvane.h"
#include "VentanaVisorPrueba.h"
#include "platform/impresora/Impresora.h"
#include "viewers/common/FormVisor.h"
#include "viewers/vergence/LibroSolvane.h"
#include "viewers/vergence/ModeloSolvane.h"

namespace {

using FormSolvane = VentanaVisor<ModeloSolvane, LibroSolvane>;

class FormSolvaneTest : public VentanaVisorPrueba<FormSolvane, SuiteSolvane> {
 protected:
  void SetUp() override {
    VentanaVisorPrueba<FormSolvane, SuiteSolvane>::SetUp();
    // Two readable files: with the three header lines, the list holds 3 + 2 lines.
    suite.escribeVergencias("12(2024-03-05)10h00m", FicheroVergencias{}.datos());
    suite.escribeVergencias("3(2024-03-05)10h01m", FicheroVergencias{}.datos());
  }
};

}  // namespace

TEST_F(FormSolvaneTest, ArranqueVistasYLibro) {
  auto f = abre();
  EXPECT_EQ(f->objectName(), "FormSolvane");
  EXPECT_EQ(f->windowTitle(), "I73 (G123)");
  EXPECT_NE(control<QWidget>(f.get(), "Frame3"), nullptr);
  auto* signo = control<QCheckBox>(f.get(), "ChkSigno");
  EXPECT_EQ(signo->text(), "I508");
  EXPECT_EQ(control<QLineEdit>(f.get(), "Nombre")->text(), "Dvergen(2024-03-05)");
  QStringList l = lineas(f.get());
  ASSERT_EQ(l.size(), 3 + 2);
  EXPECT_EQ(l[0], "I507");
  EXPECT_TRUE(l[3].contains("12.5 B Ext    12.5 B Int")) << l[3].toStdString();

  // The click lands on the check indicator. The list is rebuilt in the vertical view, whose first
  // header line is a different text.
  QTest::mouseClick(signo, Qt::LeftButton, {}, QPoint(6, signo->height() / 2));
  l = lineas(f.get());
  ASSERT_EQ(l.size(), 3 + 2);
  EXPECT_EQ(l[0], "I508");
  EXPECT_TRUE(
      l[3].endsWith(QString(7, ' ') + "-3.0   " + QString(8, ' ') + "4.5   " + QString(10, ' ') + "-   "))
      << l[3].toStdString();

  // The copy writes the workbook under ExcelFiles with the default name shown in Nombre, and
  // raises no message.
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  EXPECT_TRUE(suite.existe("ExcelFiles/Dvergen(2024-03-05).xls"));
  EXPECT_EQ(control<QLabel>(f.get(), "Lineas1")->text(), " G285 ");
  EXPECT_TRUE(control<QToolButton>(f.get(), "CmdFin")->isEnabled());
}

TEST_F(FormSolvaneTest, FicheroIlegibleYSinGrupos) {
  // This file declares 12 text lines, so it cannot be read. The window names it in a G67 message
  // and lists only the other two files.
  FicheroVergencias doce;
  doce.N = "12";
  doce.lineas = QList<QByteArray>(12, "linea de texto larga");
  suite.escribeVergencias("5(2024-03-05)10h02m", doce.datos());
  {
    auto f = abre();
    EXPECT_EQ(mensajes, QStringList{"G67\n5(2024-03-05)10h02m"});
    EXPECT_EQ(lineas(f.get()).size(), 3 + 2);
  }
  mensajes.clear();
  // Without Grupos0 the language cannot load, so the window raises G191 and is never shown.
  ASSERT_TRUE(QFile::remove(suite.ruta("Pref/Grupos0")));
  auto f = abre();
  EXPECT_EQ(mensajes, QStringList{"G191"});
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FormSolvaneTest, ImprimeSoloLasCabecerasSinFicheros) {
  // With both results files gone, only the three header lines are left to print.
  QFile::remove(suite.ruta("Resultados/Vergencias/12(2024-03-05)10h00m"));
  QFile::remove(suite.ruta("Resultados/Vergencias/3(2024-03-05)10h01m"));
  const QString pdf = suite.ruta("lista.pdf");
  // Printing goes to a PDF file so its text can be read back with pdftotext, which the test runs
  // as a process.
  Impresora::fijaDestinoPdf(pdf);
  auto f = abre();
  ASSERT_EQ(lineas(f.get()).size(), 3);
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdImprime"), Qt::LeftButton);
  Impresora::quitaDestinoPdf();
  ASSERT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QStringList impresas = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
  QStringList llenas;
  // Blank lines are dropped and runs of spaces collapsed, so the printed words and their order are
  // compared, not the layout.
  for (const QString& l : impresas)
    if (!l.trimmed().isEmpty()) llenas.append(l.simplified());
  ASSERT_EQ(llenas.size(), 4) << llenas.join('|').toStdString();
  EXPECT_EQ(llenas[0], "G123 fichero: Dvergen(2024-03-05)");
  EXPECT_EQ(llenas[1], "I507");
  EXPECT_TRUE(llenas[2].startsWith("---------------- I503")) << llenas[2].toStdString();
  EXPECT_TRUE(llenas[3].startsWith("ID G287 G288 D(cm) I497")) << llenas[3].toStdString();
}
