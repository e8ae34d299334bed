/*
 * Checks AltaPaciente::IncluyePaciente on a shared register kept in Resul/Pacientes, with the
 * clock fixed so that the journal's name and its date and time fields are predictable. Each test
 * then looks at the in-memory tables, the register file reread from disk, and whether the monthly
 * journal record exists and what it holds.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "patients/AltaPaciente.h"
#include "platform/Reloj.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

namespace {

using Estado = AltaPaciente::Estado;

// Members are built in declaration order, and r binds to registro's own tables, so it must come
// after registro. The patients added in the constructor go into those tables, are saved to the
// file and then loaded back.
struct Registro {
  Registro() {
    Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(9, 5)));
    s.creaCarpeta("Resul");
    r.AnadePaciente("0", "Primero");
    r.AnadePaciente("zz", "Zeta");
    EXPECT_TRUE(r.GrabaPacientes(fichero()));
    registro.Prepara(fichero(), diario());
    EXPECT_TRUE(registro.CargaPacientes());
  }
  // Puts the system clock back so the fixed time does not reach later tests.
  ~Registro() { Reloj::usaDelSistema(); }
  QString fichero() const { return s.ruta("Resul/Pacientes"); }
  DiarioCambios diario() const { return DiarioCambios(s.ruta("Resul/Cam-2024-03"), "2024-03-05"); }
  AltaPaciente incluye(const QByteArray& id, const QByteArray& nombre) {
    return AltaPaciente::IncluyePaciente(registro, regla, id, nombre);
  }
  SuiteTemporal s;
  RegistroCompartido registro;
  RegistroPacientes& r = registro.Tablas();
  ReglaID regla;
};

}  // namespace

TEST(AltaPaciente, NuevoSeRegistraOrdenadoYSeAnota) {
  Registro g;
  // "ab 12" is cleaned to "ab12"; the name keeps its single byte 0xE9.
  const AltaPaciente a = g.incluye("ab 12", "Ana P\xE9rez");
  ASSERT_EQ(a.estado, Estado::Incluido) << a.error.mensaje.toStdString();
  EXPECT_EQ(a.ID, "ab12");
  EXPECT_EQ(g.r.NumPacientes, 3);
  // Indices start at 1 and entries are kept in byte order: "0" is 1, "ab12" is 2, "zz" is 3.
  EXPECT_EQ(g.r.IDs[2], "ab12") << "sorted by ID: 0, ab12, zz";

  RegistroPacientes leido;
  ASSERT_TRUE(leido.CargaPacientes(g.fichero()));
  EXPECT_EQ(leido.NumPacientes, 3);
  EXPECT_EQ(leido.IDs[2], "ab12");
  EXPECT_EQ(leido.Nombres[2], "Ana P\xE9rez");

  // The record's fields are read in order: date, time, the integer 1, the index, the ciphered ID
  // and name, then an empty text.
  LectorRegistro l(g.s.lee("Resul/Cam-2024-03"));
  EXPECT_EQ(l.leeTexto(), "2024-03-05");
  EXPECT_EQ(l.leeTexto(), "09h05m");
  EXPECT_EQ(l.leeEntero(), 1);
  EXPECT_EQ(l.leeEntero(), 3) << "the new entry's index before the sort";
  EXPECT_EQ(l.leeTexto(), Cifrado::CifraTexto("ab12"));
  EXPECT_EQ(l.leeTexto(), Cifrado::CifraTexto("Ana P\xE9rez"));
  EXPECT_EQ(l.leeTexto(), "");
  EXPECT_TRUE(l.fin());
}

TEST(AltaPaciente, NombreVacioVale) {
  Registro g;
  EXPECT_EQ(g.incluye("N1", "").estado, Estado::Incluido);
  EXPECT_EQ(g.r.Nombres[g.r.BuscaID("N1")], "");
}

TEST(AltaPaciente, YaRegistradoNoCambiaNada) {
  Registro g;
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  // "z z" cleans to the registered "zz". The registered name is reported, and neither the file nor
  // the journal is touched.
  const AltaPaciente a = g.incluye("z z", "Otro");
  EXPECT_EQ(a.estado, Estado::YaRegistrado);
  EXPECT_EQ(a.NombreRegistrado, "Zeta");
  EXPECT_EQ(g.r.NumPacientes, 2);
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
}

TEST(AltaPaciente, IDSinCaracteresValidosNoAnadeNada) {
  Registro g;
  // Only forbidden characters, so the ID is empty and nothing is added.
  const AltaPaciente a = g.incluye("..  %", "Nadie");
  EXPECT_EQ(a.estado, Estado::IDVacio);
  EXPECT_EQ(a.ID, "");
  EXPECT_EQ(g.r.NumPacientes, 2);
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
}

// A write that fails leaves memory as the files are.
TEST(AltaPaciente, FalloAlGrabarDejaElRegistroComoEstaba) {
  Registro g;
  RegistroCompartido conDiarioPerdido(g.fichero(), DiarioCambios(g.s.ruta("No/Cam"), "2024-03-05"));
  ASSERT_TRUE(conDiarioPerdido.CargaPacientes());
  const AltaPaciente sinDiario = AltaPaciente::IncluyePaciente(conDiarioPerdido, g.regla, "N1", "x");
  EXPECT_EQ(sinDiario.estado, Estado::Fallo);
  EXPECT_FALSE(sinDiario.error.mensaje.isEmpty());
  EXPECT_EQ(conDiarioPerdido.Tablas().NumPacientes, 2);
  // BuscaID returns 0 when no entry has the ID.
  EXPECT_EQ(conDiarioPerdido.Tablas().BuscaID("N1"), 0);

  // A register whose folder has gone: the lock file cannot even be made.
  g.registro.Prepara(g.s.ruta("No/Pacientes"), g.diario());
  const AltaPaciente sinRegistro = g.incluye("N1", "x");
  EXPECT_EQ(sinRegistro.estado, Estado::Fallo);
  EXPECT_EQ(g.r.NumPacientes, 2);
  EXPECT_EQ(g.r.BuscaID("N1"), 0);
  // The sorted order is unchanged: "0" is still first and "zz" second.
  EXPECT_EQ(g.r.IDs[1], "0");
  EXPECT_EQ(g.r.IDs[2], "zz");
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
}

TEST(AltaPaciente, CreceMasAllaDeCien) {
  Registro g;
  for (int i = 0; i < 120; ++i)
    ASSERT_EQ(g.incluye("P" + QByteArray::number(i), "n").estado, Estado::Incluido) << i;
  // Together with the two fixture patients, 120 additions give 122 entries, and MaxNombres has
  // grown to hold them all.
  EXPECT_EQ(g.r.NumPacientes, 122);
  EXPECT_GE(g.r.MaxNombres, 122);
}
