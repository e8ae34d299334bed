#pragma once

#include <gtest/gtest.h>

#include "SuiteVisor.h"
#include "platform/Numeros.h"
#include "viewers/common/Visor.h"

// A viewer's logic on a temporary suite with its folders found and its language texts
// loaded, on a "." machine.
template <class Modelo, class Suite = SuiteVisor>
class VisorCargadoPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    visor.CargaCarpetas(suite.carpetaPrograma());
    ASSERT_TRUE(visor.LeeNIdioma());
    ASSERT_TRUE(visor.CargaIdioma());
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  Suite suite;
  Modelo modelo;
  Visor visor{modelo};
};
