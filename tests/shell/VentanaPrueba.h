#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <memory>

#include "Espera.h"
#include "SuiteTemporal.h"
#include "shell/ui/FormVT.h"

// ZEL_Test's window started in a temporary suite (administrator PIN 1234, doctor D1 "Ruiz"
// with PIN 5678), 1280 x 720 pixels, with the message boxes answered and the sounds
// recorded instead of played; the window's size can be chosen.
class VentanaPrueba {
 public:
  struct Opciones {
    bool textos = false;   // a General0 of 310 texts "T0" ... "T309" and Idiomas
    int diapositivas = 0;  // Diapositiva1.jpg ... in Programas/Ayuda/ZelVTest4
    QSize tamanoDiapositiva{480, 360};
    QSize tamanoVentana{1280, 720};
  };
  VentanaPrueba() : VentanaPrueba(Opciones{}) {}
  explicit VentanaPrueba(const Opciones& o);
  ~VentanaPrueba();

  // Before arranca(): the suite as the test wants it.
  SuiteTemporal s;
  // The preference files of an earlier start, so that this start is not a first run.
  void escribePreferencias() const;
  void arranca();
  // The program ended and started again on the same suite, as the examiner restarts it.
  void reinicia();

  FormVT& f() { return *f_; }
  ServiciosZEL& e() { return f_->servicios(); }
  template <class T = QWidget>
  T* hijo(const QString& nombre) {
    T* w = f_->findChild<T*>(nombre);
    if (!w) ADD_FAILURE() << "no control " << nombre.toStdString();
    return w;
  }
  void clic(const QString& nombre, Qt::KeyboardModifiers teclas = Qt::NoModifier,
            Qt::MouseButton b = Qt::LeftButton);
  void teclea(const QString& nombre, const QString& texto);
  void tecla(const QString& nombre, Qt::Key k);
  QByteArray lee(const QString& relativa) const { return s.lee(relativa); }

  QStringList mensajes;  // texts of the message boxes shown
  QStringList sonidos;   // sounds played

 private:
  std::unique_ptr<FormVT> f_;
  QSize tamano_;
};
