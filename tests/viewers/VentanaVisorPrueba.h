#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <memory>

#include "CuadroMensaje.h"
#include "Numeros.h"
#include "Reloj.h"
#include "SuiteVisor.h"

// A viewer's window on a temporary suite: a "." machine, today fixed at 2024-03-05 10:00,
// and the message boxes answered and recorded in `mensajes`.
template <class Form, class Suite = SuiteVisor>
class VentanaVisorPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    CuadroMensaje::fijaRespondedor([this](const QString& t) {
      mensajes.append(t);
      alMensaje(t);
      return CuadroMensaje::Respuesta::Aceptar;
    });
  }
  void TearDown() override {
    CuadroMensaje::quitaRespondedor();
    Reloj::usaDelSistema();
    Numeros::usaSeparadorDelSistema();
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
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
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
