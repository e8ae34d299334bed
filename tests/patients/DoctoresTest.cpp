/*
 * Saves and reloads the doctors' file, checking that no admin key, PIN or name stays readable in
 * it and that damaged files fail to load, then checks which typed key lets the administrator or a
 * doctor in.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "patients/CompruebaClave.h"
#include "patients/RegistroDoctores.h"

namespace {

// The three doctors land at indexes 1 to 3, because the counter is raised before each slot is
// filled; D1 and D3 share the PIN 1111.
RegistroDoctores doctores() {
  RegistroDoctores d;
  d.ClaveAdmin = "9a9A";
  const char* filas[][3] = {{"D1", "1111", "Ruiz"}, {"D2", "2222", "Vidal"}, {"D3", "1111", "Soler"}};
  for (auto& f : filas) {
    ++d.NumDoctores;
    d.CodigosDoctor[d.NumDoctores] = f[0];
    d.ClavesDoctor[d.NumDoctores] = f[1];
    d.NombresDoctor[d.NumDoctores] = f[2];
  }
  return d;
}

}  // namespace

TEST(RegistroDoctores, IdaYVueltaSinNadaEnClaro) {
  SuiteTemporal s;
  const RegistroDoctores d = doctores();
  ASSERT_TRUE(d.GrabaDoctores(s.ruta("Doctores")));
  const QByteArray datos = s.lee("Doctores");
  // A two-character code could turn up by chance in a PIN block's random filler: it is
  // looked for as a whole item.
  for (const char* claro : {"9a9A", "1111", "Ruiz", "Vidal", "\"D2\""})
    EXPECT_FALSE(datos.contains(claro)) << claro;
  // Only the count leads the file in clear, followed by a quoted item.
  EXPECT_TRUE(datos.startsWith("3,\""));

  RegistroDoctores l;
  ASSERT_TRUE(l.CargaDoctores(s.ruta("Doctores")));
  EXPECT_EQ(l.NumDoctores, 3);
  EXPECT_EQ(l.ClaveAdmin, "9a9A");
  EXPECT_EQ(l.CodigosDoctor[2], "D2");
  EXPECT_EQ(l.ClavesDoctor[3], "1111");
  EXPECT_EQ(l.NombresDoctor[3], "Soler");
}

TEST(RegistroDoctores, DanadoOFueraDeTablaDaError) {
  SuiteTemporal s;
  // An empty file, counts of 101 and -1, and a count of 2 followed by a single row all fail, and
  // each message names the file.
  for (const QByteArray& m : {QByteArray(""), QByteArray("101,\"x\"\r\n"), QByteArray("-1,\"x\"\r\n"),
                              QByteArray("2,\"x\"\r\n\"a\",\"b\",\"c\"\r\n")}) {
    s.escribe("Doctores", m);
    RegistroDoctores d;
    const Resultado r = d.CargaDoctores(s.ruta("Doctores"));
    EXPECT_FALSE(r.ok()) << m.constData();
    EXPECT_TRUE(r.mensaje.contains("Doctores"));
  }
}

TEST(CompruebaClave, QuienEntra) {
  const RegistroDoctores d = doctores();
  struct Caso {
    QByteArray tecleada, maestra;
    bool correcta;
    QByteArray codigo, rotulo;
  };
  // A typed key equal to a non-empty master key counts as the administrator's; an empty typed key
  // never matches, not even an empty master.
  const Caso casos[] = {
      {"9a9A", "", true, "", "Admin."},
      {"9a9a", "", false, "", ""},  // case counts
      {"2222", "", true, "D2", "Dr. Vidal"},
      {"1111", "", true, "D3", "Dr. Soler"},  // the last doctor with
                                              // that PIN
      {"MMMM", "", false, "", ""},
      {"MMMM", "MMMM", true, "", "Admin."},
      {"", "", false, "", ""},
  };
  for (const Caso& c : casos) {
    const ComprobacionClave r = CompruebaClave(c.tecleada, d, c.maestra);
    EXPECT_EQ(r.ClaveCorrecta, c.correcta) << c.tecleada.constData();
    EXPECT_EQ(r.CodigoDoctor, c.codigo) << c.tecleada.constData();
    EXPECT_EQ(r.RotuloDoctor, c.rotulo) << c.tecleada.constData();
  }
  // With no doctors registered, only the admin key passes.
  RegistroDoctores ninguno;
  ninguno.ClaveAdmin = "0000";
  EXPECT_TRUE(CompruebaClave("0000", ninguno, "").ClaveCorrecta);
  EXPECT_FALSE(CompruebaClave("1111", ninguno, "").ClaveCorrecta);
}
