/*
 * Drives the contrast viewer's window through VentanaVisorPrueba. Each test writes result files
 * into a SuiteMardel and opens the form with abre. It then checks the form's texts, its listing
 * lines or its messages, or reads back the exported workbook with xlrd or the printed PDF with
 * pdftotext.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include "FicheroCSF.h"
#include "VentanaVisorPrueba.h"
#include "VolcadoXlrd.h"
#include "platform/Numeros.h"
#include "platform/impresora/Impresora.h"
#include "viewers/common/FormVisor.h"
#include "viewers/contrast/LibroMardel.h"
#include "viewers/contrast/ModeloMardel.h"

namespace {

using FormMardel = VentanaVisor<ModeloMardel, LibroMardel>;

// The fixture adds nothing: suite, abre, lineas, control and mensajes come from
// VentanaVisorPrueba.
class FormMardelTest : public VentanaVisorPrueba<FormMardel, SuiteMardel> {
 protected:
};

TEST_F(FormMardelTest, TextosDeDisenoYDeArranque) {
  {
    // Built directly and not opened, the form shows only its design texts, before any language is
    // loaded.
    FormMardel f(suite.carpetaPrograma());
    EXPECT_EQ(f.objectName(), "FormMardel");
    EXPECT_EQ(f.windowTitle(),
              QString::fromUtf8("Lectura de datos del programa Corvanta y creación de fichero Excel"));
    EXPECT_EQ(control<QLabel>(&f, "Etiqueta")->text(), "CSF");
    EXPECT_EQ(control<QLineEdit>(&f, "Nombre")->text(), "DatosCSF");
    // This viewer has no sign check box.
    EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("ChkSigno")), nullptr);
  }
  suite.escribeCSF("1234(2024-03-05)10h15m", FicheroCSF{}.datos());
  auto f = abre();
  // Once opened, the title uses the texts that SuiteMardel wrote in place of the numbered ones.
  EXPECT_EQ(f->windowTitle(), "I73 (Sensibilidad al contraste)");
  EXPECT_EQ(control<QLineEdit>(f.get(), "Nombre")->text(), "DCSF(2024-03-05)");
  const QStringList l = lineas(f.get());
  ASSERT_EQ(l.size(), 3);
  EXPECT_TRUE(l[1].startsWith(" ID          Fecha"));
  // Sensitivities are shown rounded: 20.5 shows as 20, 60.25 as 60 and 12.6 as 13.
  EXPECT_EQ(l[2], "  1234    2024/03/05   10h15m          17          20     45     60     30     13");
  EXPECT_TRUE(mensajes.isEmpty());
}

TEST_F(FormMardelTest, ElLibroTieneLasFilasDelUltimoListado) {
  suite.escribeCSF("12(2024-03-05)10h00m", FicheroCSF{}.datos());
  suite.escribeCSF("34(2024-03-05)10h01m", FicheroCSF{}.datos());
  suite.escribeCSF("12(2024-03-05)10h02m", "roto");
  auto f = abre();
  // The broken file is warned about with G67, a newline and its name.
  EXPECT_EQ(mensajes, QStringList{"G67\n12(2024-03-05)10h02m"});
  auto* id = control<QLineEdit>(f.get(), "ID0");
  id->setText("34");
  // Listing with filter "34" leaves the two header lines and one file line.
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdLee"), Qt::LeftButton);
  ASSERT_EQ(lineas(f.get()).size(), 3);
  // Edited after the listing: the workbook still holds the listed file.
  id->setText("12");
  mensajes.clear();
  // The export uses the rows of the last listing, not the ID0 now in the box.
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  EXPECT_TRUE(control<QToolButton>(f.get(), "CmdFin")->isEnabled());
  const QJsonObject l = leeLibroConXlrd(suite.ruta("ExcelFiles/DCSF(2024-03-05).xls"));
  const QJsonObject celdas = l["celdas"].toObject();
  EXPECT_EQ(celdas["A3"].toObject()["valor"].toString(), "34");
  // Only row 3 is filled, with the file listed under "34".
  EXPECT_TRUE(celdas["A4"].toObject()["valor"].toString().isEmpty());
}

// Sensitivities written as texts on either kind of machine are listed and exported with their
// values on both.
TEST_F(FormMardelTest, SensibilidadesEscritasEnCualquierMaquina) {
  const double esperadas[] = {20.5, 45, 60.25, 30, 12.6};
  for (const char maquina : {'.', ','}) {
    for (const char escrita : {'.', ','}) {
      SCOPED_TRACE(std::string("machine '") + maquina + "', file written with '" + escrita + "'");
      // All four pairs of machine and file decimal separators must give the same line and the same
      // exact values in E3 to I3.
      Numeros::fijaSeparadorMaquina(maquina);
      FicheroCSF fichero;
      for (QByteArray& t : fichero.sensib) t.replace('.', escrita);
      suite.escribeCSF("1234(2024-03-05)10h15m", fichero.datos());
      auto f = abre();
      const QStringList l = lineas(f.get());
      ASSERT_EQ(l.size(), 3);
      EXPECT_EQ(l[2].toStdString(),
                "  1234    2024/03/05   10h15m          17          20     45     60     30     13");
      QTest::mouseClick(control<QToolButton>(f.get(), "CmdCopia"), Qt::LeftButton);
      EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
      const QJsonObject celdas =
          leeLibroConXlrd(suite.ruta("ExcelFiles/DCSF(2024-03-05).xls"))["celdas"].toObject();
      for (int j = 0; j < 5; ++j) {
        const QString c = QString(QChar('E' + j)) + "3";
        EXPECT_NEAR(celdas[c].toObject()["valor"].toDouble(), esperadas[j], 1e-5) << c.toStdString();
      }
    }
  }
}

TEST_F(FormMardelTest, ImprimeSoloLasCabecerasSiNoHayFicheros) {
  const QString pdf = suite.ruta("lista.pdf");
  // Printing goes to a PDF file, which pdftotext turns back into text.
  Impresora::fijaDestinoPdf(pdf);
  auto f = abre();
  ASSERT_EQ(lineas(f.get()).size(), 2);
  QTest::mouseClick(control<QToolButton>(f.get(), "CmdImprime"), Qt::LeftButton);
  Impresora::quitaDestinoPdf();
  ASSERT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.simplified().contains("Sensibilidad al contraste fichero: DCSF(2024-03-05)"))
      << texto.toStdString();
  for (const QString& l : lineas(f.get()))
    EXPECT_TRUE(texto.simplified().contains(l.simplified())) << l.toStdString();
}

TEST_F(FormMardelTest, TextosQueNoCabenTerminanElVisor) {
  // Idioma text 64 is written with no space after "Valor"; the viewer then closes by itself within
  // five seconds and shows G191.
  suite.escribeTextos("Idioma0", 508, "I", {{64, "Valorfinal, CSF"}});
  auto f = abre();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 5000));
  EXPECT_EQ(mensajes, QStringList{"G191"});
}

}  // namespace
