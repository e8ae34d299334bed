/*
 * Sets up the test suite, builds the real FormVT window on it and drives it by control name. The
 * constructor fills the suite and installs the hooks for message boxes and sounds. arranca()
 * builds the window and waits for its start to finish. The destructor destroys the window before
 * removing those hooks.
 */
#include "VentanaPrueba.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "SuiteComoInstalada.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/sonido/Sonido.h"
#include "preferences/FicherosPreferencias.h"
#include "shell/FicherosClave.h"
#include "suite/RegistroTexto.h"

VentanaPrueba::VentanaPrueba(const Opciones& o) : tamano_(o.tamanoVentana) {
  // As installed: the preferences folder ships with the suite.
  instalaSuite(s, "Ruiz");
  // Idiomas lists two languages, and General0 holds 310 texts: text 1 is "Ayuda" and every other
  // text k is "T" plus k, so k = 5 gives "T5".
  if (o.textos) {
    EscritorRegistro i;
    i.entero(2).texto("Espa\xF1ol").texto("English").finRegistro();
    s.escribe("Pref/Idiomas", i.datos());
    EscritorRegistro g;
    g.entero(310).finRegistro();
    for (int k = 0; k < 310; ++k) g.texto(k == 1 ? "Ayuda" : "T" + QByteArray::number(k)).finRegistro();
    s.escribe("Pref/General0", g.datos());
  }
  if (o.diapositivas > 0) s.creaCarpeta("Programas/Ayuda/ZelVTest4");
  for (int k = 1; k <= o.diapositivas; ++k) {
    QImage im(o.tamanoDiapositiva, QImage::Format_RGB32);
    im.fill(Qt::white);
    im.save(s.ruta(QStringLiteral("Programas/Ayuda/ZelVTest4/Diapositiva%1.jpg").arg(k)), "JPG");
  }
  // Every message box is answered with Aceptar at once, and its text is kept in mensajes.
  CuadroMensaje::fijaRespondedor([this](const QString& t) {
    mensajes << t;
    return CuadroMensaje::Respuesta::Aceptar;
  });
  Sonido::fijaOyente([this](const QString& r) { sonidos << r; });
}

VentanaPrueba::~VentanaPrueba() {
  // The window goes first, so anything it shows or plays while closing still reaches the hooks.
  f_.reset();
  CuadroMensaje::quitaRespondedor();
  Sonido::quitaOyente();
}

void VentanaPrueba::escribePreferencias() const {
  const QString pref = s.ruta("Pref/");
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.PonRangosDefecto();
  p.PonSyntonicDefecto();
  p.PonPaletaDefecto();
  ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref, p, "2024-01-01"));
  ASSERT_TRUE(FicherosPreferencias::GrabaColorSyntonic(pref, p, "2024-01-01"));
  ASSERT_TRUE(FicherosPreferencias::GrabaColorNormal(pref, p, "2024-01-01"));
  ASSERT_TRUE(FicherosClave::GrabaClave(pref, "4821"));
}

void VentanaPrueba::arranca() {
  f_ = std::make_unique<FormVT>(s.raiz());
  // The spy exists before show(), so an inicioTerminado emitted during show() is still caught.
  QSignalSpy fin(f_.get(), &FormVT::inicioTerminado);
  f_->setGeometry(QRect(QPoint(0, 0), tamano_));
  f_->show();
  ASSERT_TRUE(fin.wait(5000));
  ASSERT_TRUE(f_->iniciado());
  f_->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(f_.get()));
}

void VentanaPrueba::reinicia() {
  f_.reset();
  arranca();
}

void VentanaPrueba::clic(const QString& nombre, Qt::KeyboardModifiers teclas, Qt::MouseButton b) {
  QWidget* w = hijo(nombre);
  // hijo() has already recorded the failure for a missing control; the click is skipped rather
  // than dereferencing null.
  if (!w) return;
  QTest::mouseClick(w, b, teclas, w->rect().center());
}

void VentanaPrueba::teclea(const QString& nombre, const QString& texto) {
  if (QWidget* w = hijo(nombre)) QTest::keyClicks(w, texto);
}

void VentanaPrueba::tecla(const QString& nombre, Qt::Key k) {
  if (QWidget* w = hijo(nombre)) QTest::keyClick(w, k);
}
