/*
 * Checks TextosGestion's messages by one fragment each, per language. For why Save was off, it
 * covers an unknown ID, a registered but unchosen patient, and no ID at all. It also covers the
 * message for an ID that belongs to another patient.
 */
#include <gtest/gtest.h>

#include "patients/TextosGestion.h"

// Why Save saved nothing, in Spanish for language 0 and in English for the others.
TEST(TextosGestion, GuardarApagadoEnCadaIdioma) {
  struct Caso {
    QByteArray id;
    bool registrado;
    int idioma;
    const char* dice;
  };
  const Caso casos[] = {
      {"b3", false, 0, "el ID b3 no es de ningún paciente registrado"},
      {"b3", false, 1, "the ID b3 is not a registered patient's"},
      {"b3", false, 2, "Change ID"},
      {"a1", true, 0, "elija antes el paciente a1"},
      {"a1", true, 1, "choose the patient a1 in the list first"},
      {"", false, 0, "no hay ningún paciente elegido"},
      {"", false, 1, "no patient is chosen"},
      {"\xD1u", false, 0, "el ID Ñu no"},
  };
  // Only containment is checked, and a failure prints the whole message.
  for (const Caso& c : casos)
    EXPECT_TRUE(
        TextosGestion::GuardarApagado(c.id, c.registrado, c.idioma).contains(QString::fromUtf8(c.dice)))
        << c.dice << ": " << TextosGestion::GuardarApagado(c.id, c.registrado, c.idioma).toStdString();
}

TEST(TextosGestion, IDDeOtroPacienteEnCadaIdioma) {
  EXPECT_TRUE(
      TextosGestion::IDDeOtroPaciente("a1", 0).contains(QString::fromUtf8("el ID a1 es de otro paciente")));
  EXPECT_TRUE(
      TextosGestion::IDDeOtroPaciente("a1", 1).contains("the ID a1 belongs to another registered patient"));
}
