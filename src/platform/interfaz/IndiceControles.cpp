/*
 * Indexes a window's named descendants in one pass, and exactos narrows a prefix entry back to the
 * whole-name matches.
 */
#include "platform/interfaz/IndiceControles.h"

#include <QWidget>

IndiceControles::IndiceControles(const QWidget* ventana) {
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    const QString n = w->objectName();
    if (n.isEmpty()) continue;
    porPrefijo_[n].append(w);
    // Each "(" adds an entry under the text before it, so "LbM(0)" also goes under "LbM".
    for (qsizetype i = n.indexOf(u'('); i >= 0; i = n.indexOf(u'(', i + 1)) porPrefijo_[n.left(i)].append(w);
  }
}

QList<QWidget*> IndiceControles::exactos(const QString& nombre) const {
  QList<QWidget*> r;
  for (QWidget* w : porPrefijo_.value(nombre))
    if (w->objectName() == nombre) r.append(w);
  return r;
}
