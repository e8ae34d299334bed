#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "VentanaPrueba.h"
#include "platform/interfaz/Twips.h"
#include "shell/ui/AyudaDiapositivas.h"
#include "shell/ui/Diapositiva.h"

namespace {

Diapositiva* diapositiva(VentanaPrueba& v, int i) {
  return v.hijo<Diapositiva>(QStringLiteral("Ayuda(%1)").arg(i));
}

int visibles(VentanaPrueba& v) {
  int n = 0;
  for (Diapositiva* d : v.f().findChildren<Diapositiva*>()) n += d->isVisible();
  return n;
}

// Dark pixels in the top right corner of a white slide: the page label.
bool tieneRotulo(const QImage& im) {
  for (int y = Twips::aPixeles(120); y < Twips::aPixeles(120) + 20; ++y)
    for (int x = im.width() - Twips::aPixeles(140 * 7 + 120); x < im.width() - Twips::aPixeles(120); ++x)
      if (qGray(im.pixel(x, y)) < 100) return true;
  return false;
}

}  // namespace

TEST(AyudaDiapositivas, BotonDeAyudaYPaseConElRaton) {
  VentanaPrueba v(VentanaPrueba::Opciones{.diapositivas = 18});
  v.arranca();
  EXPECT_EQ(v.e().Diapositivas.UltDiapositiva, 17);
  EXPECT_EQ(visibles(v), 0);
  v.clic("CmdAyuda3");
  ASSERT_TRUE(diapositiva(v, 0)->isVisible());
  EXPECT_EQ(visibles(v), 1);
  // Placed by the size of slide 2: centred, a little above the middle.
  EXPECT_EQ(diapositiva(v, 0)->size(), QSize(480, 360));
  EXPECT_EQ(diapositiva(v, 0)->x(), Twips::aPixeles((19200 - 7200) / 2.0));
  EXPECT_EQ(diapositiva(v, 0)->y(), Twips::aPixeles((10800 - 5400) / 1.6));
  EXPECT_TRUE(tieneRotulo(diapositiva(v, 0)->imagen()));

  v.clic("Ayuda(0)", Qt::ControlModifier);
  EXPECT_TRUE(diapositiva(v, 17)->isVisible()) << "Ctrl + left click on slide 1 shows slide 18";
  v.clic("Ayuda(17)");
  EXPECT_TRUE(diapositiva(v, 0)->isVisible());
  v.clic("Ayuda(0)", Qt::ShiftModifier);
  EXPECT_TRUE(diapositiva(v, 1)->isVisible()) << "any other key steps on";
  EXPECT_EQ(visibles(v), 1);
  v.clic("Ayuda(1)", Qt::ControlModifier, Qt::RightButton);
  EXPECT_EQ(visibles(v), 0);
  EXPECT_FALSE(v.e().Diapositivas.AyudaVisible);
}

TEST(AyudaDiapositivas, SegundoBotonCierraYClicLibreTambien) {
  VentanaPrueba v(VentanaPrueba::Opciones{.diapositivas = 18});
  v.arranca();
  v.clic("CmdAyuda3");
  v.clic("Ayuda(0)");
  v.clic("CmdAyuda3");
  EXPECT_EQ(visibles(v), 0);
  v.clic("CmdAyuda3");
  ASSERT_EQ(visibles(v), 1);
  QTest::mouseClick(v.hijo("FrmMenu"), Qt::LeftButton, {}, QPoint(5, 700));
  EXPECT_EQ(visibles(v), 0);
  EXPECT_TRUE(v.hijo("Entra")->hasFocus());
}

TEST(AyudaDiapositivas, BotonesDeLasOtrasPantallas) {
  VentanaPrueba v(VentanaPrueba::Opciones{.diapositivas = 18});
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  v.clic("CmdAyudaP");
  EXPECT_TRUE(diapositiva(v, 4)->isVisible());
  v.clic("CmdValeP");
  EXPECT_EQ(visibles(v), 0) << "a change of screen closes the help";
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  v.clic("CmdAyuda");
  EXPECT_TRUE(diapositiva(v, 13)->isVisible());
}

// No slides, or a slide file that is no picture: no crash, a blank page with its label.
TEST(AyudaDiapositivas, DiapositivasQueFaltan) {
  {
    VentanaPrueba v;
    v.arranca();
    EXPECT_EQ(v.e().Diapositivas.UltDiapositiva, -1);
    v.clic("CmdAyuda3");
    EXPECT_EQ(visibles(v), 0);
    QTest::mouseClick(v.hijo("FrmMenu"), Qt::LeftButton, {}, QPoint(5, 700));
    v.f().MuestraMenu();
  }
  {
    VentanaPrueba v(VentanaPrueba::Opciones{.diapositivas = 3});
    v.s.escribe("Programas/Ayuda/ZelVTest4/Diapositiva2.jpg", "no es una imagen");
    v.s.escribe("Programas/Ayuda/ZelVTest4/Diapositiva-notas", "cuenta como diapositiva");
    v.arranca();
    EXPECT_EQ(v.e().Diapositivas.UltDiapositiva, 3);
    v.clic("CmdAyuda3");
    v.clic("Ayuda(0)");
    ASSERT_TRUE(diapositiva(v, 1)->isVisible());
    EXPECT_EQ(diapositiva(v, 1)->size(), QSize(480, 360));
    EXPECT_TRUE(tieneRotulo(diapositiva(v, 1)->imagen()));
    v.clic("Ayuda(1)");
    v.clic("Ayuda(2)");
    EXPECT_TRUE(diapositiva(v, 3)->isVisible()) << "slide 4 does not exist as a file";
    v.clic("Ayuda(3)");
    EXPECT_TRUE(diapositiva(v, 0)->isVisible());
  }
}

// The slides are decoded when first shown, the one ahead just after; the others stay as
// their sizes only, so that the start does not pay for them.
TEST(AyudaDiapositivas, SeDecodificanAlMostrarse) {
  VentanaPrueba v(VentanaPrueba::Opciones{.diapositivas = 18});
  v.arranca();
  auto decodificadas = [&] {
    QList<int> r;
    for (int j = 0; j <= 17; ++j)
      if (!diapositiva(v, j)->imagen().isNull()) r.append(j);
    return r;
  };
  EXPECT_EQ(decodificadas(), QList<int>{});
  EXPECT_EQ(diapositiva(v, 5)->size(), QSize(480, 360)) << "sized from the file alone";
  v.clic("CmdAyuda3");
  EXPECT_TRUE(espera([&] { return decodificadas() == QList<int>({0, 1}); })) << decodificadas().size();
  for (int j = 1; j <= 5; ++j) v.clic(QStringLiteral("Ayuda(%1)").arg(j - 1));
  EXPECT_TRUE(diapositiva(v, 5)->isVisible());
  EXPECT_TRUE(tieneRotulo(diapositiva(v, 5)->imagen()));
  EXPECT_TRUE(espera([&] { return decodificadas() == QList<int>({4, 5, 6}); })) << decodificadas().size();
}

// Slides of the installed size (1200 x 675) lie over the help buttons of a 1280 x 720
// window: the button of the screen shown stays uncovered, drawn as itself and taking the
// click that closes the help, at every supported window size.
TEST(AyudaDiapositivas, BotonQueLasCierraSiempreAlAlcance) {
  struct Pantalla {
    const char* boton;
    int inicio;
    std::function<void(VentanaPrueba&)> abre;
  };
  const auto tras = [](int entrada) {
    return [entrada](VentanaPrueba& v) {
      v.clic(QStringLiteral("CmdMenu(%1)").arg(entrada));
      v.teclea("Clave(0)", "1234");
    };
  };
  const Pantalla pantallas[] = {
      {"CmdAyuda3", 0, [](VentanaPrueba&) {}},
      {"CmdAyudaP", 4, tras(1)},
      {"CmdAyuda", 13, tras(0)},
  };
  for (const QSize tamano : {QSize(1280, 720), QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
    for (const Pantalla& p : pantallas) {
      SCOPED_TRACE(QStringLiteral("%1 at %2 x %3")
                       .arg(p.boton)
                       .arg(tamano.width())
                       .arg(tamano.height())
                       .toStdString());
      VentanaPrueba v(VentanaPrueba::Opciones{.diapositivas = 18, .tamanoDiapositiva = QSize(1200, 675)});
      v.arranca();
      v.f().resize(tamano);
      QTest::qWait(20);
      p.abre(v);
      QWidget* boton = v.hijo(p.boton);
      ASSERT_TRUE(boton->isVisible());
      const QRect lugar(boton->mapTo(&v.f(), QPoint(0, 0)), boton->size());
      const QImage antes = v.f().grab().toImage().copy(lugar);
      v.clic(p.boton);
      Diapositiva* d = diapositiva(v, p.inicio);
      ASSERT_TRUE(d->isVisible());
      if (p.inicio == 0 && tamano == QSize(1280, 720)) {
        EXPECT_TRUE(d->geometry().intersects(lugar)) << "the slide lies over the button here";
      }

      // Clickable: the window hands a press there to the button itself.
      const QWidget* arriba = v.f().childAt(lugar.center());
      EXPECT_TRUE(arriba == boton || boton->isAncestorOf(arriba));
      // Visible: the window shows the button there as it did before the slide opened.
      EXPECT_EQ(v.f().grab().toImage().copy(lugar), antes);

      QTest::mouseClick(v.f().windowHandle(), Qt::LeftButton, {}, lugar.center());
      EXPECT_EQ(visibles(v), 0) << "the second press closes the help";
    }
  }
}
