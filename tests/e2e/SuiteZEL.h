#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include "SuiteTemporal.h"
#include "suite/AjustesInstalacion.h"

// A temporary suite installed as the set-up leaves it, with a copy of the real ZEL_Test at
// its root (administrator PIN 1234, doctor D1 with PIN 5678).
inline void instalaZEL(const SuiteTemporal& s) {
  s.creaCarpeta("Programas/Exe");
  s.creaCarpeta("Binaural");
  s.creaCarpeta("Pref");
  s.escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  AjustesInstalacion a;
  a.ClaveInicial = "4821";
  a.ClaveAdmin = "1234";
  a.CodigoDoctor = "D1";
  a.ClaveDoctor = "5678";
  ASSERT_TRUE(a.graba(s.raiz()));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_TEST_EXE), s.ruta("ZEL_Test")));
  QFile::setPermissions(s.ruta("ZEL_Test"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
