#pragma once

#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "suite/AjustesInstalacion.h"

// A temporary suite as the set-up leaves it before the first start: its folders, the
// shipped Color0 and the installation settings (first-run code 4821, administrator PIN
// 1234, doctor D1 with PIN 5678).
inline void instalaSuite(const SuiteTemporal& s, const QByteArray& nombreDoctor = {}) {
  s.creaCarpeta("Programas/Exe");
  s.creaCarpeta("Binaural");
  s.creaCarpeta("Pref");
  s.escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  AjustesInstalacion a;
  a.ClaveInicial = "4821";
  a.ClaveAdmin = "1234";
  a.CodigoDoctor = "D1";
  a.ClaveDoctor = "5678";
  a.NombreDoctor = nombreDoctor;
  ASSERT_TRUE(a.graba(s.raiz()));
}
