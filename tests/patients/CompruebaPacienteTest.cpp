/*
 * Checks that CompruebaPaciente counts only entries whose ID matches exactly, case included, and
 * writes their positions, counted from 1, into PacientesLista: here entries 1 and 3.
 */
#include <gtest/gtest.h>

#include "patients/CompruebaPaciente.h"

TEST(CompruebaPaciente, CuentaYMapeaLasEntradasDelID) {
  RegistroPacientes r;
  r.AnadePaciente("AB1", "a");
  r.AnadePaciente("ab1", "b");
  r.AnadePaciente("AB1", "c");
  const HalladosID h = CompruebaPaciente(r, "AB1");
  EXPECT_TRUE(h.PacienteExiste);
  EXPECT_EQ(h.NumHallados, 2);
  EXPECT_EQ(r.PacientesLista[0], 1);
  EXPECT_EQ(r.PacientesLista[1], 3);

  const HalladosID n = CompruebaPaciente(r, "Ab1");
  EXPECT_FALSE(n.PacienteExiste) << "IDs compare case counting";
  EXPECT_EQ(n.NumHallados, 0);
}
