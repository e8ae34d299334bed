// Every signal of the screens' and panels' interface, and of the current patient's service,
// is received by something once the window is built: a signal that nobody receives is
// work done for nothing, or a reaction that never happens.
#include <gtest/gtest.h>

#include <QMetaMethod>

#include "VentanaPrueba.h"

namespace {

// QObject::isSignalConnected is protected; a pointer to it, named through a class of
// ours, calls it on any object.
struct Acceso : QObject {
  using QObject::isSignalConnected;
};
constexpr auto kConectada = &Acceso::isSignalConnected;

bool esPantalla(const char* clase) {
  const QByteArray c(clase);
  return c.startsWith("Pantalla") || c.startsWith("Panel") || c.startsWith("Caja") || c.startsWith("Tablero");
}

// The signals that the object's own classes declare, those of Qt's classes left aside,
// that nothing is connected to.
QStringList sinReceptor(const QObject* o) {
  QStringList r;
  for (const QMetaObject* m = o->metaObject(); m && !QByteArray(m->className()).startsWith('Q');
       m = m->superClass())
    for (int i = m->methodOffset(); i < m->methodCount(); ++i) {
      const QMetaMethod s = m->method(i);
      if (s.methodType() == QMetaMethod::Signal && !(o->*kConectada)(s))
        r << QString::fromLatin1(m->className()) + "::" + QString::fromLatin1(s.methodSignature());
    }
  return r;
}

}  // namespace

TEST(SenalesConectadas, CadaSenalDeLasPantallasTieneReceptor) {
  VentanaPrueba v;
  v.arranca();
  QStringList sueltas = sinReceptor(&v.e().Actual);
  int pantallas = 0;
  for (const QObject* o : v.f().findChildren<QObject*>()) {
    if (!esPantalla(o->metaObject()->className())) continue;
    ++pantallas;
    sueltas += sinReceptor(o);
  }
  EXPECT_GE(pantallas, 10) << "the screens and panels were not found";
  EXPECT_TRUE(sueltas.isEmpty()) << sueltas.join('\n').toStdString();
}
