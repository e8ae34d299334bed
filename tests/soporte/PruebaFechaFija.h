#pragma once

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/Numeros.h"
#include "platform/Reloj.h"

// A test on a "." machine whose clock reads 2024-03-05 10:00; both are given back after it.
class PruebaFechaFija : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
  }
  void TearDown() override {
    Numeros::usaSeparadorDelSistema();
    Reloj::usaDelSistema();
  }
};
