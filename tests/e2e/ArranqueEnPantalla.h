#pragma once

#include <QProcess>
#include <QTest>

#include "Espera.h"
#include "PantallaVirtual.h"
#include "SuiteTemporal.h"

// The suite's ZEL_Test started on the virtual screen and its start-up through: the
// preference files and the hand-over file it rewrites are there (a caller that must see
// this run's hand-over file removes it first), and the menu has had time to be drawn.
// False when the program did not start or the files did not come within `esperaMs`.
inline bool arrancaEnPantalla(QProcess& zel, const PantallaVirtual& x, const SuiteTemporal& s,
                              int esperaMs = 15000) {
  zel.setProcessEnvironment(x.entorno());
  zel.start(s.ruta("ZEL_Test"), {});
  if (!zel.waitForStarted(5000)) return false;
  const bool listo = espera(
      [&] { return s.existe("Pref/ColorZV") && s.existe("Pref/PrefeZELV") && s.existe("Pref/Enlace"); },
      esperaMs);
  QTest::qWait(1500);
  return listo;
}
