#pragma once

#include <QElapsedTimer>
#include <QTest>

// Waits, processing events, until the condition holds or the time is over.
template <class F>
bool espera(F condicion, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  while (!condicion()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(10);
  }
  return true;
}
