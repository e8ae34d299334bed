#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "platform/interfaz/CuadroMensaje.h"

// A message box as the examiner sees it: its text and the words of its buttons, in their
// order and without their shortcut marks.
struct CajaVista {
  QString texto;
  QStringList botones;
};

// Runs `accion` with the real message boxes (no answering hook), reads every box it opens
// and answers the i-th with the button of role `respuestas`[i]; a box beyond the list, or
// without a button of that role, is answered with its first button. `mientras` is called
// while each box is up, with what it shows.
inline QList<CajaVista> LeeCajas(const std::function<void()>& accion,
                                 const QList<QMessageBox::ButtonRole>& respuestas = {},
                                 const std::function<void(const CajaVista&)>& mientras = {}) {
  CuadroMensaje::quitaRespondedor();
  QList<CajaVista> vistas;
  QTimer vigia;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja || caja->property("zelLeida").toBool()) return;
    caja->setProperty("zelLeida", true);
    CajaVista v{caja->text(), {}};
    QAbstractButton* pulsa = nullptr;
    const QMessageBox::ButtonRole rol =
        vistas.size() < respuestas.size() ? respuestas[vistas.size()] : QMessageBox::InvalidRole;
    for (QAbstractButton* b : caja->buttons()) {
      v.botones << b->text().remove(QLatin1Char('&'));
      if (!pulsa && caja->buttonRole(b) == rol) pulsa = b;
    }
    vistas << v;
    if (mientras) mientras(v);
    if (!pulsa && !caja->buttons().isEmpty()) pulsa = caja->buttons().constFirst();
    if (pulsa) QTimer::singleShot(0, pulsa, &QAbstractButton::click);
  });
  vigia.start();
  accion();
  vigia.stop();
  return vistas;
}
