// Solvane at 1024 x 768, the smallest screen the suite runs on, with the installed language
// files of each language: every control inside the window, and the list's lines whole
// without a horizontal scroll bar. With ZEL_CAPTURAS set to a folder, the window is saved
// there as a picture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "ControlesVisibles.h"
#include "SuiteSolvane.h"
#include "VentanaVisorPrueba.h"
#include "viewers/common/FormVisor.h"
#include "viewers/vergence/LibroSolvane.h"
#include "viewers/vergence/ModeloSolvane.h"

#ifndef ZEL_TEXTOS_GENERADOS
#error "ZEL_TEXTOS_GENERADOS: the language files as the build made them"
#endif

namespace {

using FormSolvane = VentanaVisor<ModeloSolvane, LibroSolvane>;

// The parameter is the language number, 0 or 1, which the instantiation names es and en.
class Solvane1024 : public VentanaVisorPrueba<FormSolvane, SuiteSolvane>,
                    public ::testing::WithParamInterface<int> {
 protected:
  // Copies the General, Idioma and Grupos files for language n from the ZEL_TEXTOS_GENERADOS
  // folder, so the real texts are measured. Each old copy is removed first because QFile::copy
  // does not overwrite an existing file. Two results files supply list lines to measure.
  void SetUp() override {
    VentanaVisorPrueba<FormSolvane, SuiteSolvane>::SetUp();
    const int n = GetParam();
    for (const QString& f :
         {QStringLiteral("General%1"), QStringLiteral("Idioma%1"), QStringLiteral("Grupos%1")}) {
      const QString nombre = f.arg(n);
      QFile::remove(suite.ruta("Pref/" + nombre));
      ASSERT_TRUE(
          QFile::copy(QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + nombre, suite.ruta("Pref/" + nombre)));
    }
    suite.escribeComunes(n);
    suite.escribeVergencias("12(2024-03-05)10h00m", FicheroVergencias{}.datos());
    suite.escribeVergencias("3(2024-03-05)10h01m", FicheroVergencias{}.datos());
  }
};

}  // namespace

TEST_P(Solvane1024, ControlesYLineasDentroDeLaVentana) {
  auto f = std::make_unique<FormSolvane>(suite.carpetaPrograma());
  ventana = f.get();
  f->setGeometry(0, 0, 1024, 768);
  const QLabel* etiqueta = f->findChild<QLabel*>(QStringLiteral("Etiqueta"));
  const QString diseno = etiqueta->text();
  f->show();
  // Waits up to 10 s for the label to leave its design-time text, which shows the window has
  // loaded its texts.
  ASSERT_TRUE(QTest::qWaitFor([&] { return etiqueta->text() != diseno; }, 10000));
  ASSERT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  auto* lista = control<QListWidget>(f.get(), "Listado");
  auto* signo = control<QCheckBox>(f.get(), "ChkSigno");
  // The first pass checks the view as opened. The second clicks the box near its left edge, where
  // the check indicator sits, and checks the other view.
  for (bool vertical : {false, true}) {
    if (vertical) QTest::mouseClick(signo, Qt::LeftButton, {}, QPoint(6, signo->height() / 2));
    QTest::qWait(20);
    EXPECT_GE(lista->count(), 5);
    // Lists the name of every control that extends past the window, so a failure shows which ones
    // overflow.
    const QStringList fuera = ControlesVisibles::FueraDeLaVentana(f.get());
    EXPECT_TRUE(fuera.isEmpty()) << fuera.join('\n').toStdString();
    // A maximum of 0 means the scroll bar has nothing to scroll, so every line fits the list's
    // width.
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0) << "the lines need a horizontal scroll";
    // The list must not shrink its font below 7 points to make the lines fit.
    EXPECT_GE(lista->font().pointSizeF(), 7);
    if (const QString carpeta = qEnvironmentVariable("ZEL_CAPTURAS"); !carpeta.isEmpty()) {
      QDir().mkpath(carpeta);
      // The name carries the view and the language: the second pass at language 1 saves
      // solvane-verticales-en.png.
      f->grab().save(QStringLiteral("%1/solvane%2-%3.png")
                         .arg(carpeta, vertical ? "-verticales" : "", GetParam() == 0 ? "es" : "en"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Solvane1024, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "es" : "en"; });
