// Comunes as ZEL_Test writes it from its preferences and reads it back into them: the exact
// bytes the suite's other programs read, on both kinds of machine, and what a file that
// cannot be read leaves.
#include <gtest/gtest.h>

#include <QFile>

#include "SuiteTemporal.h"
#include "platform/Numeros.h"
#include "preferences/ComunesPreferencias.h"

namespace {

Preferencias deFabrica() {
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.PonRangosDefecto();
  return p;
}

// Values that no default holds, single-precision sizes among them.
Preferencias propias() {
  Preferencias p = deFabrica();
  p.AnchoPantalla = 80.123456789f;
  p.AltoPantalla = 45.5f;
  p.Pulgadas = true;
  p.NIdioma = 1;
  p.FactorHV = 4.0f / 3.0f;
  p.PulsosMetro = 72;
  p.VariacionPulsos = 3;
  p.DuracionPitido = 25.5f;
  p.SonidoAlto = 1200;
  p.SonidoBajo = 300;
  return p;
}

class ComunesPreferenciasTest : public ::testing::Test {
 protected:
  void SetUp() override { s.creaCarpeta("Pref"); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
  QString pref() const { return s.ruta("Pref/"); }
  SuiteTemporal s;
};

}  // namespace

TEST_F(ComunesPreferenciasTest, GrabaLosValoresDeLasPreferenciasExactos) {
  struct Caso {
    const char* que;
    Preferencias p;
    QByteArray doctor;
    char maquina;
    QByteArray esperado;
  };
  const Caso casos[] = {
      {"factory", deFabrica(), "", '.', "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n"},
      {"own values", propias(), "D1", '.',
       "\"80.12346\",\"45.5\",#TRUE#,1,\"D1\"\r\n\"1.3333334\",72,3,25.5,1200,300\r\n"},
      {"own values, comma machine", propias(), "D1", ',',
       "\"80,12346\",\"45,5\",#TRUE#,1,\"D1\"\r\n\"1,3333334\",72,3,25.5,1200,300\r\n"},
  };
  for (const Caso& c : casos) {
    Numeros::fijaSeparadorMaquina(c.maquina);
    s.escribe("Pref/Comunes", "viejo");
    ASSERT_TRUE(ComunesPreferencias::GrabaComunes(pref(), c.p, c.doctor)) << c.que;
    EXPECT_EQ(s.lee("Pref/Comunes"), c.esperado) << c.que;
    EXPECT_EQ(ComunesPreferencias::RegistroComunes(c.p, c.doctor).datos(), c.esperado) << c.que;
  }
}

// Read back, the shared values are those written and nothing else of the preferences moves.
TEST_F(ComunesPreferenciasTest, LeidoDevuelveLosValoresCompartidos) {
  for (char maquina : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(maquina);
    const Preferencias escrito = propias();
    ASSERT_TRUE(ComunesPreferencias::GrabaComunes(pref(), escrito, "D1"));
    Preferencias p = deFabrica();
    p.TamTexto = 24;
    p.TituloInforme = "Cl\xEDnica";
    ASSERT_TRUE(ComunesPreferencias::LeeComunes(pref(), p)) << maquina;
    EXPECT_FLOAT_EQ(p.AnchoPantalla, escrito.AnchoPantalla) << maquina;
    EXPECT_FLOAT_EQ(p.AltoPantalla, 45.5f);
    EXPECT_TRUE(p.Pulgadas);
    EXPECT_EQ(p.NIdioma, 1);
    EXPECT_FLOAT_EQ(p.FactorHV, escrito.FactorHV);
    EXPECT_EQ(p.PulsosMetro, 72);
    EXPECT_EQ(p.VariacionPulsos, 3);
    EXPECT_FLOAT_EQ(p.DuracionPitido, 25.5f);
    EXPECT_EQ(p.SonidoAlto, 1200);
    EXPECT_EQ(p.SonidoBajo, 300);
    EXPECT_FLOAT_EQ(p.TamTexto, 24);
    EXPECT_EQ(p.TituloInforme, "Cl\xEDnica");
    // Written again from what was read, the file is the same to the byte.
    const QByteArray antes = s.lee("Pref/Comunes");
    ASSERT_TRUE(ComunesPreferencias::GrabaComunes(pref(), p, "D1"));
    EXPECT_EQ(s.lee("Pref/Comunes"), antes) << maquina;
  }
}

// A file that cannot be read whole is reported and gives the first-run values, whatever the
// preferences held; the screen's aspect factor among them, which no other file sets.
TEST_F(ComunesPreferenciasTest, IlegibleDaLosValoresDePrimeraVez) {
  Numeros::fijaSeparadorMaquina('.');
  struct Caso {
    const char* que;
    const char* datos;  // nullptr: no file
  };
  const Caso casos[] = {
      {"missing", nullptr},
      {"first record only", "\"90\",\"50\",#TRUE#,1,\"D1\"\r\n"},
      {"second record cut short", "\"90\",\"50\",#TRUE#,1,\"D1\"\r\n\"2\",72\r\n"},
  };
  for (const Caso& c : casos) {
    QFile::remove(s.ruta("Pref/Comunes"));
    if (c.datos) s.escribe("Pref/Comunes", c.datos);
    Preferencias p = propias();
    EXPECT_FALSE(ComunesPreferencias::LeeComunes(pref(), p)) << c.que;
    EXPECT_FLOAT_EQ(p.AnchoPantalla, 102) << c.que;
    EXPECT_FLOAT_EQ(p.AltoPantalla, 57) << c.que;
    EXPECT_FALSE(p.Pulgadas) << c.que;
    EXPECT_EQ(p.NIdioma, 0) << c.que;
    EXPECT_FLOAT_EQ(p.FactorHV, 1) << c.que;
    EXPECT_EQ(p.PulsosMetro, 60) << c.que;
    EXPECT_EQ(p.VariacionPulsos, 1) << c.que;
    EXPECT_FLOAT_EQ(p.DuracionPitido, 50) << c.que;
    EXPECT_EQ(p.SonidoAlto, 900) << c.que;
    EXPECT_EQ(p.SonidoBajo, 500) << c.que;
  }
}

// A folder where the file goes: the write fails, for root too, and says which file.
TEST_F(ComunesPreferenciasTest, GrabacionImposibleSeDice) {
  s.creaCarpeta("Pref/Comunes/dentro");
  const Resultado r = ComunesPreferencias::GrabaComunes(pref(), deFabrica(), "D1");
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.mensaje.contains("Comunes")) << r.mensaje.toStdString();
}
