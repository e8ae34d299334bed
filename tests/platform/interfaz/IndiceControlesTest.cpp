#include <gtest/gtest.h>

#include <QWidget>

#include "platform/interfaz/IndiceControles.h"

namespace {

QStringList nombres(const QList<QWidget*>& controles) {
  QStringList r;
  for (const QWidget* w : controles) r << w->objectName();
  return r;
}

QWidget* hijo(QWidget* padre, const char* nombre) {
  auto* w = new QWidget(padre);
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

}  // namespace

// The index gives what a walk over findChildren gives: the control of the name, the
// elements of its array at any depth, in the walk's order, and nothing for a longer or a
// shorter name.
TEST(IndiceControles, NombresYArreglosComoUnRecorrido) {
  QWidget ventana;
  QWidget* panel = hijo(&ventana, "Panel");
  hijo(panel, "LbM(1)");
  hijo(&ventana, "LbM");
  hijo(panel, "LbM(0)");
  hijo(&ventana, "LbMes");
  hijo(hijo(&ventana, "Label3(1)"), "Label3(10)");
  hijo(&ventana, "Lbl(1)");
  hijo(&ventana, "");

  const IndiceControles indice(&ventana);
  const struct {
    const char* nombre;
    QStringList arreglo, exactos;
  } casos[] = {
      {"LbM", {"LbM(1)", "LbM(0)", "LbM"}, {"LbM"}},
      {"Label3(1)", {"Label3(1)"}, {"Label3(1)"}},
      {"Label3", {"Label3(1)", "Label3(10)"}, {}},
      {"Lbl(1)", {"Lbl(1)"}, {"Lbl(1)"}},
      {"Lb", {}, {}},
      {"Panel", {"Panel"}, {"Panel"}},
      {"", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QStringList esperado;
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
      const QString n = w->objectName(), q = QString::fromLatin1(c.nombre);
      if (!q.isEmpty() && (n == q || n.startsWith(q + u'('))) esperado << n;
    }
    EXPECT_EQ(nombres(indice.conArreglo(QString::fromLatin1(c.nombre))), esperado);
    EXPECT_EQ(nombres(indice.conArreglo(QString::fromLatin1(c.nombre))), c.arreglo);
    EXPECT_EQ(nombres(indice.exactos(QString::fromLatin1(c.nombre))), c.exactos);
  }
}
