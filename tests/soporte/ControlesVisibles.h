#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QStringList>
#include <QWidget>

// What the examiner cannot reach or read on a window: the visible controls that stand,
// whole or in part, outside it, and the visible controls of a screen that lie over one
// another. Each returns one line per fault, empty when there is none.
namespace ControlesVisibles {

inline QString Describe(const QWidget* w, const QRect& r) {
  return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
      .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// What a scroll area holds moves inside the area's own view.
inline bool EnVistaDesplazable(const QWidget* w, const QWidget* raiz) {
  for (const QWidget* p = w->parentWidget(); p && p != raiz; p = p->parentWidget())
    if (auto* a = qobject_cast<const QAbstractScrollArea*>(p); a && a->viewport()->isAncestorOf(w))
      return true;
  return false;
}

// `adrede`: controls placed out of sight on purpose (the menu's key catcher).
inline QStringList FueraDeLaVentana(QWidget* ventana, const QStringList& adrede = {}) {
  QStringList r;
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(ventana) || w->size().isEmpty()) continue;
    if (adrede.contains(w->objectName()) || EnVistaDesplazable(w, ventana)) continue;
    const QRect lugar(w->mapTo(ventana, QPoint(0, 0)), w->size());
    if (!ventana->rect().contains(lugar)) r << Describe(w, lugar);
  }
  return r;
}

// Under `pantalla`, each visible control's visible children taken two by two; those named
// in `aparte` are left out with everything inside them: the pictures that lie under a
// control's captions by design, and the panels and hints that open over the screen.
inline QStringList Solapados(QWidget* pantalla, const QStringList& aparte) {
  QStringList r;
  const auto cuenta = [&](const QWidget* w) {
    return w->isVisibleTo(pantalla) && !w->isWindow() && !w->size().isEmpty() &&
           !aparte.contains(w->objectName()) && !EnVistaDesplazable(w, pantalla);
  };
  QList<QWidget*> padres{pantalla};
  padres += pantalla->findChildren<QWidget*>();
  for (QWidget* p : padres) {
    if (p != pantalla && !cuenta(p)) continue;
    if (qobject_cast<QAbstractScrollArea*>(p)) continue;  // its view and bars are its own
    QList<QWidget*> hijos;
    for (QWidget* h : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (cuenta(h)) hijos << h;
    for (int i = 0; i < hijos.size(); ++i)
      for (int j = i + 1; j < hijos.size(); ++j)
        if (hijos[i]->geometry().intersects(hijos[j]->geometry()))
          r << Describe(hijos[i], hijos[i]->geometry()) + " over " + Describe(hijos[j], hijos[j]->geometry());
  }
  return r;
}

}  // namespace ControlesVisibles
