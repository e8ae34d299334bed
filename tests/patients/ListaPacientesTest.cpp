/*
 * Tests the patient list built over a RegistroPacientes: how one row is formatted, how text is
 * lowered for comparisons, and which rows MuestraPacientes and BuscaNombre produce. Each test
 * fills a register with registroCon and fills a ListaPacientes from it. It then reads every row
 * back as text through filas, and Indice maps a row back to its register entry.
 */
#include <gtest/gtest.h>

#include "patients/ListaPacientes.h"

namespace {

RegistroPacientes registroCon(std::initializer_list<std::pair<const char*, const char*>> pacientes) {
  RegistroPacientes r;
  for (auto [id, nombre] : pacientes) r.AnadePaciente(id, nombre);
  return r;
}

// TextoFila takes the register alongside the list, so both are passed in; rows run from 0 to
// NumFilas-1.
QList<QByteArray> filas(const ListaPacientes& l, const RegistroPacientes& r) {
  QList<QByteArray> f;
  for (int i = 0; i < l.NumFilas; ++i) f << l.TextoFila(r, i);
  return f;
}

}  // namespace

TEST(ListaPacientes, Fila) {
  // A row is the ID padded with spaces to 9 characters, then " - " and the name. "ab1" gets 6
  // spaces plus the separator's one. A longer ID is not cut, and an empty name leaves the
  // separator's trailing space.
  EXPECT_EQ(ListaPacientes::Fila("ab1", "Ana"), "ab1       - Ana");
  EXPECT_EQ(ListaPacientes::Fila("ABCDEFGHI", "Ana"), "ABCDEFGHI - Ana");
  EXPECT_EQ(ListaPacientes::Fila("ABCDEFGHIJK", ""), "ABCDEFGHIJK - ");
}

TEST(ListaPacientes, Minusculas) {
  // Capitals above 127 are lowered too, not all by adding 32 (0x9F becomes 0xFF), while digits,
  // spaces, '-' and '_' pass unchanged.
  EXPECT_EQ(ListaPacientes::Minusculas("ANA \xC1LVAREZ \xD1"
                                       "U\x8A\x9F 9-_"),
            "ana \xE1lvarez \xF1u\x9a\xFF 9-_");
}

// All patients: sorted by ID, row i-1 is entry i, IDs cut to 9 characters in the register.
TEST(ListaPacientes, TodosPorIDConLosIDsLargosCortados) {
  RegistroPacientes r = registroCon({{"b", "Be"}, {"ABCDEFGHIJK", "Largo"}, {"10", "Diez"}});
  ListaPacientes l;
  // An empty ID lists every patient and sorts the register in place by byte, so digits come before
  // capitals and capitals before lowercase.
  l.MuestraPacientes(r, "");
  EXPECT_EQ(filas(l, r), (QList<QByteArray>{"10        - Diez", "ABCDEFGHI - Largo", "b         - Be"}));
  // "10", added third, is entry 1 after the sort, so Indice reads the sorted register.
  EXPECT_EQ(l.Indice(r, 0), 1);
  EXPECT_EQ(r.IDs[2], "ABCDEFGHI");
  EXPECT_EQ(r.PacientesLista[3], -1);
}

TEST(ListaPacientes, UnIDConSusEntradas) {
  // The same ID sits at entries 1 and 3, and an ID differing from it only in case sits at entry 2.
  RegistroPacientes r = registroCon({{"x1", "Uno"}, {"AB1", "Dos"}, {"x1", "Tres"}});
  ListaPacientes l;
  l.MuestraPacientes(r, "x1");
  EXPECT_TRUE(l.PacienteExiste);
  EXPECT_EQ(l.NumHallados, 2);
  EXPECT_EQ(l.NombreHallado, "Tres");
  EXPECT_EQ(filas(l, r), (QList<QByteArray>{"x1        - Uno", "x1        - Tres"}));
  // Row 1 maps to entry 3, skipping "AB1" at entry 2.
  EXPECT_EQ(l.Indice(r, 1), 3);

  // Matching is case-sensitive, and a failed search resets the found flag and the counts left by
  // the previous call.
  l.MuestraPacientes(r, "ab1");
  EXPECT_FALSE(l.PacienteExiste);
  EXPECT_EQ(l.NumHallados, 0);
  EXPECT_EQ(l.NumFilas, 0);
}

TEST(ListaPacientes, BuscaNombre) {
  RegistroPacientes r = registroCon({{"p1",
                                      "Mar\xED"
                                      "a L\xF3pez"},
                                     {"p2", "Juan Mar"},
                                     {"p3",
                                      "mar\xCD"
                                      "a l\xD3pez"},
                                     {"p4", "Ana"}});
  ListaPacientes l;
  struct Caso {
    QByteArray nombre;
    QList<QByteArray> filas;
    QByteArray id;
  };
  const Caso casos[] = {
      // Exact, whatever the case: the rows show the name as typed, the ID of the last match.
      {"MAR\xCD"
       "A L\xD3PEZ",
       {"p1        - MAR\xCD"
        "A L\xD3PEZ",
        "p3        - MAR\xCD"
        "A L\xD3PEZ"},
       "p3"},
      // Partial, in register order, with the stored names.
      {"mAr",
       {"p1        - Mar\xED"
        "a L\xF3pez",
        "p2        - Juan Mar",
        "p3        - mar\xCD"
        "a l\xD3pez"},
       ""},
      {"zzz", {}, ""},
  };
  // One list object serves every case, so each BuscaNombre must replace the previous rows.
  for (const Caso& c : casos) {
    l.BuscaNombre(r, c.nombre);
    EXPECT_EQ(filas(l, r), c.filas) << c.nombre.toStdString();
    EXPECT_EQ(l.IDHallado, c.id);
  }
  EXPECT_EQ(r.IDs.mid(1, 4), (QList<QByteArray>{"p1", "p2", "p3", "p4"})) << "searches do not sort";

  // Unlike the searches, this call reorders the register itself, moving p4's "Ana" from entry 4 to
  // entry 1.
  l.BuscaNombre(r, "");
  EXPECT_EQ(l.NumFilas, 4);
  EXPECT_EQ(r.Nombres[1], "Ana") << "an empty name lists all, sorted by name";
  EXPECT_EQ(l.TextoFila(r, 0), "p4        - Ana");
}
