// The four viewers on the small screens the suite runs on (800 x 600, 1024 x 768,
// 1366 x 768), with the installed language files of each language and a help picture of the
// installed size: every control inside the window and none over another, with the check
// box of Quintar and Solvane ticked and with the help picture open. With ZEL_CAPTURAS set to
// a folder, each window is also saved there as a picture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "ControlesVisibles.h"
#include "FicheroAV.h"
#include "FicheroCSF.h"
#include "SuiteSolvane.h"
#include "VentanaVisorPrueba.h"
#include "viewers/acuity/LibroRuvalo.h"
#include "viewers/acuity/ModeloRuvalo.h"
#include "viewers/common/FormVisor.h"
#include "viewers/contrast/LibroMardel.h"
#include "viewers/contrast/ModeloMardel.h"
#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"
#include "viewers/vergence/LibroSolvane.h"
#include "viewers/vergence/ModeloSolvane.h"

#ifndef ZEL_TEXTOS_GENERADOS
#error "ZEL_TEXTOS_GENERADOS: the language files as the build made them"
#endif

namespace {

// Each viewer with its suite and a few result files of its test.
struct Quintar {
  using Form = VentanaVisor<ModeloQuintar, LibroQuintar>;
  using Suite = SuiteVisor;
  static void Resultados(const Suite& s) {
    for (const char* n : {"12(2024-03-05)10h00m", "3(2024-03-05)10h01m"})
      s.escribeResultado(n, FicheroDispar{}.datos());
  }
};
struct Solvane {
  using Form = VentanaVisor<ModeloSolvane, LibroSolvane>;
  using Suite = SuiteSolvane;
  static void Resultados(const Suite& s) {
    for (const char* n : {"12(2024-03-05)10h00m", "3(2024-03-05)10h01m"})
      s.escribeVergencias(n, FicheroVergencias{}.datos());
  }
};
struct Ruvalo {
  using Form = VentanaVisor<ModeloRuvalo, LibroRuvalo>;
  using Suite = SuiteVisor;
  static void Resultados(const Suite& s) {
    FicheroAV f;
    f.bloque2 = {{"0.8", "0.5", "1", "0"}};
    for (const char* n : {"12(2024-03-05)10h00m", "3(2024-03-05)10h01m"})
      s.escribeResultado(n, f.datos(), "AV");
  }
};
struct Mardel {
  using Form = VentanaVisor<ModeloMardel, LibroMardel>;
  using Suite = SuiteMardel;
  static void Resultados(const Suite& s) {
    for (const char* n : {"12(2024-03-05)10h00m", "3(2024-03-05)10h01m"})
      s.escribeCSF(n, FicheroCSF{}.datos());
  }
};

// The help picture's frames stand behind the buttons by design.
const QStringList kAparte = {"Image1_0", "Image1_1", "Image1_2", "Image1_3", "Image1_4", "Ayuda", "Mensaje"};

template <class V>
class VisoresPequenos : public VentanaVisorPrueba<typename V::Form, typename V::Suite> {
 protected:
  using Base = VentanaVisorPrueba<typename V::Form, typename V::Suite>;
  void SetUp() override {
    Base::SetUp();
    V::Resultados(this->suite);
    // The help picture as installed, 900 x 540, in the help folder of each language.
    QImage imagen(900, 540, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    for (const char* carpeta : {"Programas/Ayuda", "Programas/Help"}) {
      this->suite.creaCarpeta(carpeta);
      ASSERT_TRUE(imagen.save(this->suite.ruta(QString::fromLatin1(carpeta) + "/AExcel.JPG"), "JPG"));
    }
  }
  void Idioma(int n) {
    for (const QString& f :
         {QStringLiteral("General%1"), QStringLiteral("Idioma%1"), QStringLiteral("Grupos%1")}) {
      const QString nombre = f.arg(n);
      QFile::remove(this->suite.ruta("Pref/" + nombre));
      ASSERT_TRUE(
          QFile::copy(QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + nombre, this->suite.ruta("Pref/" + nombre)));
    }
    this->suite.escribeComunes(n);
  }
  void Comprueba(QWidget* f, const QString& nombre) {
    QTest::qWait(20);
    const QStringList fuera = ControlesVisibles::FueraDeLaVentana(f);
    EXPECT_TRUE(fuera.isEmpty()) << nombre.toStdString() << ":\n" << fuera.join('\n').toStdString();
    const QStringList encima = ControlesVisibles::Solapados(f, kAparte);
    EXPECT_TRUE(encima.isEmpty()) << nombre.toStdString() << ":\n" << encima.join('\n').toStdString();
    if (const QString carpeta = qEnvironmentVariable("ZEL_CAPTURAS"); !carpeta.isEmpty()) {
      QDir().mkpath(carpeta);
      f->grab().save(QStringLiteral("%1/%2.png").arg(carpeta, nombre));
    }
  }
};

using Visores = ::testing::Types<Quintar, Solvane, Ruvalo, Mardel>;
TYPED_TEST_SUITE(VisoresPequenos, Visores);

TYPED_TEST(VisoresPequenos, CadaControlDentroYALaVista) {
  for (const QSize tamano : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768)})
    for (int idioma : {0, 1}) {
      SCOPED_TRACE(testing::Message()
                   << tamano.width() << " x " << tamano.height() << ", language " << idioma);
      this->Idioma(idioma);
      auto f = std::make_unique<typename TypeParam::Form>(this->suite.carpetaPrograma());
      this->ventana = f.get();
      // Maximised, as the viewer opens: the screen is the window.
      f->setGeometry(QRect(QPoint(0, 0), tamano));
      const QLabel* etiqueta = f->template findChild<QLabel*>(QStringLiteral("Etiqueta"));
      const QString diseno = etiqueta->text();
      f->show();
      ASSERT_TRUE(QTest::qWaitFor([&] { return etiqueta->text() != diseno; }, 10000));
      ASSERT_TRUE(this->mensajes.isEmpty()) << this->mensajes.join('|').toStdString();
      ASSERT_EQ(f->size(), tamano);
      EXPECT_GE(this->template control<QListWidget>(f.get(), "Listado")->count(), 3);
      const QString nombre = QStringLiteral("%1-%2x%3-%4")
                                 .arg(f->objectName())
                                 .arg(tamano.width())
                                 .arg(tamano.height())
                                 .arg(idioma == 0 ? "es" : "en");
      this->Comprueba(f.get(), nombre);
      if (auto* signo = f->template findChild<QCheckBox*>(QStringLiteral("ChkSigno"))) {
        QTest::mouseClick(signo, Qt::LeftButton, {}, QPoint(6, signo->height() / 2));
        ASSERT_TRUE(signo->isChecked());
        this->Comprueba(f.get(), nombre + "-signo");
      }
      this->template control<QToolButton>(f.get(), "CmdAyuda")->click();
      const QLabel* ayuda = this->template control<QLabel>(f.get(), "Ayuda");
      ASSERT_TRUE(ayuda->isVisible());
      EXPECT_TRUE(f->rect().contains(ayuda->geometry())) << "the help picture whole";
      this->Comprueba(f.get(), nombre + "-ayuda");
      f.reset();
      this->ventana = nullptr;
    }
}

}  // namespace
