/*
 * Checks the text layout of the shared preference files Comunes, Enlace, Programa, Clave and CUE
 * as they are written into and read back from a temporary Pref folder. Each file holds
 * comma-separated fields on lines ended with CRLF, and text fields are quoted. The fixture fixes
 * the machine decimal separator to '.' before each test, so the expected bytes do not depend on
 * the host's locale.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "launcher/FicherosEnlace.h"
#include "platform/Numeros.h"
#include "shell/FicherosClave.h"
#include "suite/Comunes.h"

class FicherosCompartidos : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    s.creaCarpeta("Pref");
  }
  // Restores the system separator so that a test which changes it, as ComunesConComaDecimal does,
  // does not carry its setting into later tests.
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
  // The trailing slash matters because the file routines take this as a folder prefix.
  QString pref() const { return s.ruta("Pref/"); }
  SuiteTemporal s;
};

TEST_F(FicherosCompartidos, ComunesDePrimeraVez) {
  ASSERT_TRUE(Comunes().GrabaComunes(pref()));
  // A fresh Comunes writes its default values as two lines, so this is the layout a first run
  // leaves behind.
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
}

TEST_F(FicherosCompartidos, ComunesConComaDecimal) {
  // With ',' as the separator only the quoted screen width becomes "102,5", while the unquoted
  // DuracionPitido is still written as 25.3. Reading the file back must give the same values in
  // both cases.
  Numeros::fijaSeparadorMaquina(',');
  Comunes c;
  c.AnchoPantalla = 102.5;
  c.Pulgadas = true;
  c.NIdioma = 1;
  c.CodigoDoctor = "D7";
  c.DuracionPitido = 25.3f;
  ASSERT_TRUE(c.GrabaComunes(pref()));
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102,5\",\"57\",#TRUE#,1,\"D7\"\r\n\"1\",60,1,25.3,900,500\r\n");
  Comunes l;
  ASSERT_TRUE(l.LeeComunes(pref()));
  EXPECT_DOUBLE_EQ(l.AnchoPantalla, 102.5);
  EXPECT_TRUE(l.Pulgadas);
  EXPECT_EQ(l.NIdioma, 1);
  EXPECT_EQ(l.CodigoDoctor, "D7");
  EXPECT_FLOAT_EQ(l.DuracionPitido, 25.3f);
}

TEST_F(FicherosCompartidos, ComunesCortoNoCambiaNada) {
  s.escribe("Pref/Comunes", "\"90\",\"50\",#TRUE#\r\n");
  Comunes c;
  // The file has only three fields, so the read fails and the object keeps its defaults, with
  // width 102 and Pulgadas false, rather than taking the fields it did get.
  EXPECT_FALSE(c.LeeComunes(pref()));
  EXPECT_DOUBLE_EQ(c.AnchoPantalla, 102);
  EXPECT_FALSE(c.Pulgadas);
}

TEST_F(FicherosCompartidos, EnlaceYReposicion) {
  ASSERT_TRUE(FicherosEnlace::GrabaEnlace(pref(), "A12", "", false));
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"A12\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  // A second write replaces the whole file, and the second line stays "T","#FALSE#".
  ASSERT_TRUE(FicherosEnlace::GrabaEnlace(pref(), "0", "0(2024-03-05)101010x", true));
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"0(2024-03-05)101010x\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  // ReponeEnlace keeps the patient ID but empties the session field and clears the mark.
  ASSERT_TRUE(FicherosEnlace::ReponeEnlace(pref()));
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
}

TEST_F(FicherosCompartidos, ProgramaDevuelvePacienteSoloConMarcaVerdadera) {
  struct Caso {
    QByteArray contenido, id;
  };
  // The ID is returned for "#TRUE#", "True" and "-1". It is not returned for "#FALSE#", "0" or
  // unknown text, nor when the mark field or the whole file is missing.
  const Caso casos[] = {
      {"\"A12\",\"\",\"#TRUE#\"\r\n", "A12"},
      {"\"A12\",\"\",\"#FALSE#\"\r\n", ""},
      {"\"A12\",\"\",\"True\"\r\n", "A12"},
      {"\"A12\",\"\",\"-1\"\r\n", "A12"},
      {"\"A12\",\"\",\"0\"\r\n", ""},
      {"\"A12\",\"\",\"quizas\"\r\n", ""},
      {"\"A12\"\r\n", ""},
      {"", ""},
  };
  for (const Caso& c : casos) {
    s.escribe("Pref/Programa", c.contenido);
    EXPECT_EQ(FicherosEnlace::LeePrograma(pref()), c.id) << c.contenido.constData();
  }
  ASSERT_TRUE(FicherosEnlace::GrabaPrograma(pref(), "", false));
  EXPECT_EQ(s.lee("Pref/Programa"), "\"\",\"\",\"#FALSE#\"\r\n");
}

TEST_F(FicherosCompartidos, ClaveYCUE) {
  ASSERT_TRUE(FicherosClave::GrabaClave(pref(), "4821"));
  EXPECT_EQ(s.lee("Pref/Clave"), "\"4821\"\r\n");
  QByteArray c;
  ASSERT_TRUE(FicherosClave::LeeClave(pref(), c));
  EXPECT_EQ(c, "4821");
  // The CUE file holds two unquoted zeros.
  ASSERT_TRUE(FicherosClave::GrabaCUE(pref()));
  EXPECT_EQ(s.lee("Pref/CUE"), "0,0\r\n");
}
