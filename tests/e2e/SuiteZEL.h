#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include "SuiteComoInstalada.h"

// A temporary suite installed as the set-up leaves it, with a copy of the real ZEL_Test at
// its root (administrator PIN 1234, doctor D1 with PIN 5678).
inline void instalaZEL(const SuiteTemporal& s) {
  instalaSuite(s);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_TEST_EXE), s.ruta("ZEL_Test")));
  QFile::setPermissions(s.ruta("ZEL_Test"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
