// Every message box of the four viewers in the language that Comunes gives them, with the
// installed language files: each box opened as the examiner opens it (a workbook that
// cannot be written because ExcelFiles is a file, a printer that cannot begin the
// document, a result file that cannot be read, language files that cannot be read) and
// read as it stands on the screen, its text and its button, with what the window shows
// behind it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "CajasReales.h"
#include "PruebaFechaFija.h"
#include "SuiteVisor.h"
#include "platform/impresora/Impresora.h"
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

using Abre = std::function<std::unique_ptr<QWidget>(const QString& carpetaPrograma)>;

template <class Modelo, class Libro>
Abre abreVisor() {
  return [](const QString& c) { return std::make_unique<VentanaVisor<Modelo, Libro>>(c); };
}

struct VisorProbado {
  const char* nombre;
  const char* carpeta;  // of its results
  Abre abre;
};

const VisorProbado kVisores[] = {
    {"Quintar", "Dispar", abreVisor<ModeloQuintar, LibroQuintar>()},
    {"Solvane", "Vergencias", abreVisor<ModeloSolvane, LibroSolvane>()},
    {"Ruvalo", "AV", abreVisor<ModeloRuvalo, LibroRuvalo>()},
    {"Mardel", "CSF", abreVisor<ModeloMardel, LibroMardel>()},
};

// The texts that a window shows on the screen, its title and its visible captions; a
// message box over it is not the window's.
QStringList TextosVisibles(const QWidget* w) {
  QStringList r;
  if (!w->isVisible()) return r;
  r << w->windowTitle();
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (l->window() == w && l->isVisible() && !l->text().trimmed().isEmpty()) r << l->text();
  for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->window() == w && b->isVisible() && !b->text().trimmed().isEmpty()) r << b->text();
  return r;
}

class CajasVisorEnSuIdioma : public PruebaFechaFija, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    Impresora::quitaDestinoPdf();
    PruebaFechaFija::TearDown();
  }
  // A suite as installed, with the language GetParam() in Comunes.
  std::unique_ptr<SuiteVisor> suite() const {
    auto s = std::make_unique<SuiteVisor>(310, 508, GetParam());
    const QString n = QString::number(GetParam());
    for (const QString& f : {"General" + n, "Idioma" + n, "Grupos" + n}) {
      QFile::remove(s->ruta("Pref/" + f));
      EXPECT_TRUE(QFile::copy(QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + f, s->ruta("Pref/" + f)))
          << f.toStdString();
    }
    // The viewers' help picture, in the help folder of each language.
    QImage ayuda(40, 30, QImage::Format_RGB32);
    ayuda.fill(Qt::white);
    for (const char* carpeta : {"Programas/Ayuda", "Programas/Help"}) {
      s->creaCarpeta(carpeta);
      EXPECT_TRUE(ayuda.save(s->ruta(QStringLiteral("%1/AExcel.JPG").arg(carpeta)), "JPG"));
    }
    return s;
  }
  QString es(const char* espanol, const char* ingles) const {
    return QString::fromUtf8(GetParam() == 0 ? espanol : ingles);
  }
};

// The window shown and its start-up run: its title label has left its design text, or the
// window has closed.
void muestra(QWidget* f) {
  const QLabel* etiqueta = f->findChild<QLabel*>(QStringLiteral("Etiqueta"));
  const QString diseno = etiqueta->text();
  f->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return etiqueta->text() != diseno || !f->isVisible(); }, 10000));
}

void pulsa(QWidget* f, const char* boton) {
  auto* b = f->findChild<QAbstractButton*>(QLatin1String(boton));
  ASSERT_NE(b, nullptr) << boton;
  QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

TEST_P(CajasVisorEnSuIdioma, CadaCajaConSusTextosYSuBoton) {
  struct Caso {
    const char* que;
    std::function<void(SuiteVisor&, const VisorProbado&)> prepara;  // before the start
    std::function<void(QWidget*, SuiteVisor&)> tras;                // on the started window
    QStringList partes;                                             // pieces of the text, in order
    bool termina = false;  // the viewer ends: behind the box its window shows only its name
  };
  const Caso casos[] = {
      {"a workbook that cannot be written: ExcelFiles is a file",
       [](SuiteVisor& s, const VisorProbado&) { s.escribe("ExcelFiles", "x"); },
       [](QWidget* f, SuiteVisor&) { pulsa(f, "CmdCopia"); },
       {es(" No se ha podido crear el fichero Excel \n", " The Excel file could not be created \n")}},
      {"a printer that cannot begin the document",
       {},
       [](QWidget* f, SuiteVisor& s) {
         Impresora::fijaDestinoPdf(s.ruta("ExcelFiles/listado.pdf"));
         s.escribe("ExcelFiles", "x");  // the document's folder is a file, also for root
         pulsa(f, "CmdImprime");
       },
       {es("No se pudo comenzar el documento", "The document could not be begun"),
        es("Compruebe la impresora y vuelva a intentarlo.", "Check the printer and try again.")}},
      {"a result file that cannot be read",
       [](SuiteVisor& s, const VisorProbado& v) {
         s.escribeResultado("sin-parentesis", "\"x\"", QString::fromLatin1(v.carpeta));
       },
       {},
       {es("No se puede leer el fichero de resultados\nsin-parentesis",
           "The result file cannot be read\nsin-parentesis")}},
      {"language files that cannot be read",
       [this](SuiteVisor& s, const VisorProbado&) {
         QFile::remove(s.ruta(QStringLiteral("Pref/Idioma%1").arg(GetParam())));
       },
       {},
       {es("No se pueden leer los ficheros de idioma", "The language files cannot be read")},
       true},
  };
  for (const VisorProbado& visor : kVisores) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(visor.nombre) + ": " + c.que);
      std::unique_ptr<SuiteVisor> s = suite();
      if (c.prepara) c.prepara(*s, visor);
      const std::unique_ptr<QWidget> f = visor.abre(s->carpetaPrograma());
      QStringList detras;
      bool mostrada = false;
      const QList<CajaVista> vistas = LeeCajas(
          [&] {
            muestra(f.get());
            if (c.tras && f->isVisible()) c.tras(f.get(), *s);
          },
          {},
          [&](const CajaVista&) {
            detras = TextosVisibles(f.get());
            mostrada = f->isVisible();
          });
      ASSERT_EQ(vistas.size(), 1);
      qsizetype desde = 0;
      for (const QString& parte : c.partes) {
        const qsizetype en = vistas[0].texto.indexOf(parte, desde);
        EXPECT_GE(en, 0) << "\"" << parte.toStdString() << "\" in:\n" << vistas[0].texto.toStdString();
        desde = std::max(desde, en);
      }
      EXPECT_EQ(vistas[0].botones.join('|').toStdString(), es("Aceptar", "OK").toStdString())
          << vistas[0].texto.toStdString();
      if (c.termina) {
        EXPECT_EQ(detras.join(" | ").toStdString(), QCoreApplication::applicationName().toStdString())
            << "behind the message";
        // Only a window closed while shown ends the program with it.
        EXPECT_TRUE(mostrada);
        EXPECT_FALSE(f->isVisible()) << "closed after the message";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CajasVisorEnSuIdioma, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "es" : "en"; });
