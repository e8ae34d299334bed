/*
 * Exercises the four-character key entry: EntradaClave collects accepted characters one box at a
 * time, and Comprueba matches the finished entry against the admin key, the doctors' keys and,
 * when one is set, the installation's master key. It fills in who is logged in and rewrites
 * Comunes in the preferences folder after every check. The Login fixture builds a temporary suite
 * with two doctors, and its teclea helper types a whole key and returns only whether it was
 * accepted.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "SuiteTemporal.h"
#include "shell/EntradaClave.h"
#include "shell/ServiciosZEL.h"
#include "suite/Comunes.h"

namespace {

using Paso = EntradaClave::Paso;

struct Login {
  Login() {
    // Comunes is written into this folder; without it the write fails, as the last test shows.
    s.creaCarpeta("Pref");
    e.Suite.Carpetas = CarpetasSuite::desdeRaiz(s.raiz());
    e.Suite.Doctores.ClaveAdmin = "1234";
    e.Suite.Doctores.NumDoctores = 2;
    e.Suite.Doctores.CodigosDoctor[1] = "D1";
    e.Suite.Doctores.ClavesDoctor[1] =
        "ab\xD1"
        "9";
    e.Suite.Doctores.NombresDoctor[1] = "Ruiz";
    e.Suite.Doctores.CodigosDoctor[2] = "D2";
    e.Suite.Doctores.ClavesDoctor[2] = "5678";
    e.Suite.Doctores.NombresDoctor[2] = "Pons";
  }
  bool teclea(EntradaClave& c, const QByteArray& clave) {
    // The cast keeps bytes above 0x7F from arriving as negative values.
    for (char ch : clave) c.Teclea(static_cast<unsigned char>(ch));
    return c.Comprueba(e.Suite, e.Actual, e.Preferencias.Valores).correcta;
  }
  QByteArray codigoEnComunes() {
    Comunes c;
    EXPECT_TRUE(c.LeeComunes(e.Suite.Carpetas.DirPref));
    return c.CodigoDoctor;
  }
  SuiteTemporal s;
  ServiciosZEL e;
};

}  // namespace

TEST(EntradaClave, CaracteresQueSeToman) {
  for (char c : QByteArray("09AZaz\xD1\xF1"))
    EXPECT_TRUE(EntradaClave::EsCaracterClave(static_cast<unsigned char>(c))) << int(c);
  for (char c : QByteArray(". -_/\xC4\xE7"))
    EXPECT_FALSE(EntradaClave::EsCaracterClave(static_cast<unsigned char>(c))) << int(c);
}

TEST(EntradaClave, CuatroCaracteresYRetroceso) {
  EntradaClave c;
  c.Abre(true);
  EXPECT_TRUE(c.DestinoClave);
  c.Retrocede();
  EXPECT_EQ(c.DigitoClave, 0) << "back on the first box changes nothing";
  EXPECT_EQ(c.Teclea('1'), Paso::Siguiente);
  EXPECT_EQ(c.Teclea('.'), Paso::NoTomada);
  EXPECT_EQ(c.Teclea('2'), Paso::Siguiente);
  c.Retrocede();
  EXPECT_EQ(c.DigitoClave, 1);
  EXPECT_EQ(c.Teclea('Z'), Paso::Siguiente);
  EXPECT_EQ(c.Teclea('z'), Paso::Siguiente);
  EXPECT_EQ(c.Teclea('4'), Paso::Completa);
  EXPECT_EQ(c.ClaveTecleada, "1Zz4");
  EXPECT_EQ(c.Teclea('5'), Paso::NoTomada) << "the entry is complete";
  c.Retrocede();
  EXPECT_EQ(c.ClaveTecleada, "1Zz4");

  // Reopening clears the typed key and the box index and records the new destination.
  c.Abre(false);
  EXPECT_EQ(c.ClaveTecleada, "");
  EXPECT_EQ(c.DigitoClave, 0);
  EXPECT_FALSE(c.DestinoClave);
}

TEST(EntradaClave, QuienEntraYComunesTrasCadaComprobacion) {
  Login l;
  EntradaClave c;
  c.Abre(true);
  ASSERT_TRUE(l.teclea(c, "5678"));
  EXPECT_EQ(l.e.Actual.CodigoDoctor, "D2");
  EXPECT_EQ(l.e.Actual.RotuloDoctor, "Dr. Pons");
  EXPECT_EQ(l.codigoEnComunes(), "D2");

  // A wrong PIN keeps the last login and rewrites Comunes with it.
  QFile::remove(l.e.Suite.Carpetas.DirPref + "Comunes");
  // Comunes was just deleted, so finding D2 there afterwards shows that the failed check wrote it
  // again.
  c.Abre(true);
  EXPECT_FALSE(l.teclea(c, "5679"));
  EXPECT_FALSE(l.e.Actual.ClaveCorrecta);
  EXPECT_EQ(l.e.Actual.RotuloDoctor, "Dr. Pons");
  EXPECT_EQ(l.codigoEnComunes(), "D2");

  c.Abre(true);
  ASSERT_TRUE(l.teclea(c,
                       "ab\xD1"
                       "9"));
  EXPECT_EQ(l.e.Actual.RotuloDoctor, "Dr. Ruiz");
  c.Abre(true);
  EXPECT_FALSE(l.teclea(c,
                        "AB\xD1"
                        "9"))
      << "case counts";

  c.Abre(true);
  ASSERT_TRUE(l.teclea(c, "1234"));
  // The admin login clears the doctor code, and Comunes then holds an empty code.
  EXPECT_EQ(l.e.Actual.CodigoDoctor, "");
  EXPECT_EQ(l.e.Actual.RotuloDoctor, "Admin.");
  EXPECT_EQ(l.codigoEnComunes(), "");
}

TEST(EntradaClave, ClaveMaestraSoloSiHay) {
  Login l;
  EntradaClave c;
  c.Abre(false);
  // Before ClaveMaestra is assigned, 9999 matches no key.
  EXPECT_FALSE(l.teclea(c, "9999"));
  l.e.Suite.Instalacion.ClaveMaestra = "9999";
  c.Abre(false);
  EXPECT_TRUE(l.teclea(c, "9999"));
  EXPECT_EQ(l.e.Actual.RotuloDoctor, "Admin.");
}

TEST(EntradaClave, ComunesQueNoSeGrabaSeDice) {
  Login l;
  l.e.Suite.Carpetas.DirPref = l.s.ruta("NoExiste/");
  EntradaClave c;
  c.Abre(true);
  for (char ch : QByteArray("1234")) c.Teclea(static_cast<unsigned char>(ch));
  const EntradaClave::Comprobacion r = c.Comprueba(l.e.Suite, l.e.Actual, l.e.Preferencias.Valores);
  // The key is still accepted when Comunes cannot be written; that failure shows only in
  // grabacion.
  EXPECT_TRUE(r.correcta);
  EXPECT_FALSE(r.grabacion.ok());
}
