#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <memory>

#include "PruebaFechaFija.h"
#include "SuiteVisor.h"
#include "platform/interfaz/CuadroMensaje.h"

// A viewer's window on a temporary suite, on the fixed date and separator, with the message
// boxes answered and recorded in `mensajes`.
template <class Form, class Suite = SuiteVisor>
class VentanaVisorPrueba : public PruebaFechaFija {
 protected:
  void SetUp() override {
    PruebaFechaFija::SetUp();
    CuadroMensaje::fijaRespondedor([this](const QString& t) {
      mensajes.append(t);
      alMensaje(t);
      return CuadroMensaje::Respuesta::Aceptar;
    });
  }
  void TearDown() override {
    CuadroMensaje::quitaRespondedor();
    PruebaFechaFija::TearDown();
  }
  // Called while a message box is up.
  virtual void alMensaje(const QString&) {}

  // The window shown and its start-up stage run: the title label has left its design
  // text, or the window has closed.
  std::unique_ptr<Form> abre() {
    auto f = std::make_unique<Form>(suite.carpetaPrograma());
    ventana = f.get();
    const QLabel* etiqueta = f->template findChild<QLabel*>(QStringLiteral("Etiqueta"));
    const QString diseno = etiqueta->text();
    f->show();
    // A viewer that ends at once may close before it was ever exposed.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !f->isVisible() || (f->windowHandle() && f->windowHandle()->isExposed()); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return etiqueta->text() != diseno || !f->isVisible(); }, 10000));
    return f;
  }
  template <typename T>
  static T* control(QWidget* f, const char* nombre) {
    T* c = f->findChild<T*>(QLatin1String(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  static QStringList lineas(QWidget* f) {
    QStringList l;
    const auto* lista = control<QListWidget>(f, "Listado");
    for (int i = 0; i < lista->count(); ++i) l.append(lista->item(i)->text());
    return l;
  }

  Suite suite;
  QWidget* ventana = nullptr;
  QStringList mensajes;
};
