/*
 * Edits and deletes patients in a suite's shared patient file, then checks the file on disk, the
 * in-memory tables and the month's diary file that each change writes to. An update looks for the
 * chosen patient in the file as it stands now, so a change made meanwhile through another
 * RegistroCompartido cannot make it edit the wrong entry. A deletion takes the last entry whose ID
 * matches exactly. Inputs that are empty, cleaned to nothing or unregistered leave the file's
 * bytes unchanged and write no diary file.
 */
#include <gtest/gtest.h>

#include "SuitePacientes.h"
#include "patients/ActualizaPaciente.h"
#include "patients/AltaPaciente.h"
#include "patients/BorraPaciente.h"
#include "suite/Cifrado.h"

namespace {

// Both helpers take entries 1 to NumPacientes and leave out index 0.
QList<QByteArray> ids(const RegistroPacientes& r) { return r.IDs.mid(1, r.NumPacientes); }
QList<QByteArray> nombres(const RegistroPacientes& r) { return r.Nombres.mid(1, r.NumPacientes); }

ActualizaPaciente actualiza(SuitePacientes& g, PacienteElegido e, const QByteArray& id,
                            const QByteArray& nombre) {
  // Every update here cleans the typed ID with a default-built ReglaID.
  return ActualizaPaciente::Actualiza(g.registro, ReglaID(), e, id, nombre);
}

}  // namespace

TEST(ActualizaPaciente, GuardaLasCajasOrdenaPorNombreYAnota) {
  SuitePacientes g({{"0", "Primero"}, {"b7", "Beatriz"}, {"zz", "Zeta"}});
  const ActualizaPaciente a = actualiza(g, {2, "b7", "Beatriz"}, "b7", "Ana");
  ASSERT_EQ(a.estado, ActualizaPaciente::Estado::Actualizado) << a.error.mensaje.toStdString();
  // Beatriz renamed Ana moves ahead of Primero.
  EXPECT_EQ(ids(g.enDisco()), (QList<QByteArray>{"b7", "0", "zz"})) << "the file is sorted by name";
  EXPECT_EQ(nombres(g.enDisco()), (QList<QByteArray>{"Ana", "Primero", "Zeta"}));
  const auto d = g.registrosDiario();
  ASSERT_EQ(d.size(), 1);
  // The diary row ends with the new name, enciphered, in both of its last two fields; no field
  // holds the name in clear.
  EXPECT_EQ(d[0], (QList<QByteArray>{"2024-03-05", "09h05m", "5", "0", "b7", Cifrado::CifraTexto("Ana"),
                                     Cifrado::CifraTexto("Ana")}));
}

// An empty box changes nothing, and so does an ID that the ID rule leaves empty; a typed ID
// is stored cleaned, and a double quote of a name is stored as the file can hold it.
TEST(ActualizaPaciente, CajasVaciasOIDInvalidoNoCambianNada) {
  struct Caso {
    QByteArray id, nombre;
  };
  // Each case starts from a fresh suite, so a write in one case cannot hide a write in another.
  for (const Caso& c : {Caso{"", "Ana"}, Caso{"b7", ""}, Caso{" .%", "Ana"}}) {
    SuitePacientes g({{"b7", "Beatriz"}});
    const QByteArray antes = g.s.lee("Resul/Pacientes");
    EXPECT_EQ(actualiza(g, {1, "b7", "Beatriz"}, c.id, c.nombre).estado,
              ActualizaPaciente::Estado::FaltaDato);
    EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
    EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
  }
  SuitePacientes g({{"b7", "Beatriz"}});
  // The blank inside the ID is dropped and the double quotes become single ones.
  const ActualizaPaciente a = actualiza(g, {1, "b7", "Beatriz"}, "b 7x", "Ana \"la\" Gil");
  EXPECT_EQ(a.ID, "b7x");
  EXPECT_EQ(a.Nombre, "Ana 'la' Gil");
  EXPECT_EQ(nombres(g.enDisco()), (QList<QByteArray>{"Ana 'la' Gil"}));
  EXPECT_EQ(nombres(g.registro.Tablas()), nombres(g.enDisco()));
}

// The chosen patient is found again by what it held, never by an index that another
// program's change has moved.
TEST(ActualizaPaciente, ElElegidoSeBuscaDeNuevoEnElFichero) {
  SuitePacientes g({{"a1", "Ana"}, {"b7", "Beatriz"}});
  RegistroCompartido otro = g.otro();
  ASSERT_EQ(AltaPaciente::IncluyePaciente(otro, ReglaID(), "0", "Cero").estado,
            AltaPaciente::Estado::Incluido);
  // Index 2 is now a1; b7 moved to 3.
  EXPECT_EQ(actualiza(g, {2, "b7", "Beatriz"}, "b7", "Bea").estado, ActualizaPaciente::Estado::Actualizado);
  EXPECT_EQ(nombres(g.enDisco()), (QList<QByteArray>{"Ana", "Bea", "Cero"}));

  ASSERT_EQ(BorraPaciente::Borra(otro, "a1", "").estado, BorraPaciente::Estado::Borrado);
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  // The other registry deleted a1, so this choice from before the deletion fails with
  // PacienteNoEncontrado and nothing is written.
  const ActualizaPaciente a = actualiza(g, {1, "a1", "Ana"}, "a1", "Anita");
  EXPECT_EQ(a.estado, ActualizaPaciente::Estado::Fallo);
  EXPECT_EQ(a.error.codigo, CodigoError::PacienteNoEncontrado);
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
}

TEST(BorraPaciente, QuitaLaUltimaEntradaDelIDYAnotaConElDoctor) {
  SuitePacientes g({{"x1", "Uno"}, {"d2", "Dos"}, {"x1", "Otro"}, {"b3", "Tres"}});
  const BorraPaciente b = BorraPaciente::Borra(g.registro, "x1", "D07");
  ASSERT_EQ(b.estado, BorraPaciente::Estado::Borrado) << b.error.mensaje.toStdString();
  // Of the two x1 entries, the later one, Otro, is removed; the rest are sorted again by name.
  EXPECT_EQ(nombres(g.enDisco()), (QList<QByteArray>{"Dos", "Tres", "Uno"})) << "sorted by name";
  const auto d = g.registrosDiario();
  ASSERT_EQ(d.size(), 1);
  // The diary row carries the ID, the removed name and the doctor code, each enciphered.
  EXPECT_EQ(d[0], (QList<QByteArray>{"2024-03-05", "09h05m", "2", "3", Cifrado::CifraTexto("x1"),
                                     Cifrado::CifraTexto("Otro"), Cifrado::CifraTexto("D07")}));
  // The administrator has no code.
  ASSERT_EQ(BorraPaciente::Borra(g.registro, "b3", "").estado, BorraPaciente::Estado::Borrado);
  EXPECT_EQ(g.registrosDiario()[1][6], "");
}

TEST(BorraPaciente, IDNoRegistradoNoCambiaNada) {
  SuitePacientes g({{"AB1", "Uno"}});
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  // ID matching is exact: a different case, an empty ID and a trailing blank all miss.
  for (const QByteArray id : {"ab1", "", "AB1 "})
    EXPECT_EQ(BorraPaciente::Borra(g.registro, id, "").estado, BorraPaciente::Estado::NoRegistrado);
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  // A failed deletion creates no Cam-2024-03 diary file.
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
}

TEST(BorraPaciente, ResultadosSeQuedan) {
  SuitePacientes g({{"AB1", "Uno"}});
  g.s.escribe("Resul/AV/AB1(2024-03-05)101010", "r");
  ASSERT_EQ(BorraPaciente::Borra(g.registro, "AB1", "").estado, BorraPaciente::Estado::Borrado);
  // Deleting a patient keeps its result files; only the patient list shrinks.
  EXPECT_TRUE(g.s.existe("Resul/AV/AB1(2024-03-05)101010"));
  EXPECT_EQ(g.enDisco().NumPacientes, 0);
}
