#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QWidget;

// The controls of a window by name, gathered in one walk over its descendants, for the
// tables that name many controls at once (the theme, the language captions). Each name
// keeps the controls in the order findChildren gives them.
class IndiceControles {
 public:
  explicit IndiceControles(const QWidget* ventana);

  // The controls of that name, and those whose name is that name followed by "(": the
  // elements of the array of that name ("LbM" gives "LbM(0)", "LbM(1)" ...).
  QList<QWidget*> conArreglo(const QString& nombre) const { return porPrefijo_.value(nombre); }
  // The controls of exactly that name.
  QList<QWidget*> exactos(const QString& nombre) const;

 private:
  // Under its whole name and under each part of its name that ends before a "(".
  QHash<QString, QList<QWidget*>> porPrefijo_;
};
