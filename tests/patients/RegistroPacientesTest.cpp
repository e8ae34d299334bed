/*
 * Tests RegistroPacientes on its own: the ReglaID filter, saving and loading in the current and
 * older formats, errors for damaged files, table growth, both sorts and the start-up cleaning.
 * Files go into a SuiteTemporal folder and are read back. Expected bytes come from
 * EscritorRegistro or fixed hex. Current-format names are stored through Cifrado, so tests decode
 * them with DescifraTexto or map them with SustitutoDe before comparing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SuiteTemporal.h"
#include "patients/RegistroPacientes.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

namespace {

RegistroPacientes registroCon(std::initializer_list<std::pair<const char*, const char*>> pacientes) {
  RegistroPacientes r;
  for (auto [id, nombre] : pacientes) r.AnadePaciente(id, nombre);
  return r;
}

// Index 0 of the columns is unused, so entries 1..NumPacientes are the slice mid(1, NumPacientes).
QList<QByteArray> idsDe(const RegistroPacientes& r) { return r.IDs.mid(1, r.NumPacientes); }

// Builds an older-format file: a non-negative count line, then n+1 plain ID and name pairs.
// ficheroAntiguo(3) therefore holds four entries, P0 to P3.
QByteArray ficheroAntiguo(int n) {
  EscritorRegistro e;
  e.entero(n).finRegistro();
  for (int i = 0; i <= n; ++i)
    e.texto("P" + QByteArray::number(i)).texto("Nombre " + QByteArray::number(i)).finRegistro();
  return e.datos();
}

}  // namespace

// Spaces and dots are dropped, '-' and '_' kept, and of the bytes above 127 some stay (0xF1, 0xD1)
// and some go (0xC4). The result is cut to 9 characters, and input made only of dropped characters
// gives an empty ID.
TEST(ReglaID, FiltraID) {
  const ReglaID regla;
  struct Caso {
    QByteArray entrada, salida;
  };
  const Caso casos[] = {
      {"ab c-\xF1_\xC4"
       "9",
       "abc-\xF1_9"},
      {"ABCDEFGHIJKL", "ABCDEFGHI"},
      {"   ", ""},
      {"...", ""},
      {"\xD1u", "\xD1u"},
      {"1.2.3", "123"},
  };
  for (const Caso& c : casos) EXPECT_EQ(regla.FiltraID(c.entrada), c.salida) << c.entrada.constData();
}

TEST(RegistroPacientes, GrabaYCargaFormatoActual) {
  SuiteTemporal s;
  RegistroPacientes r = registroCon({{"A12",
                                      "Ana, la de \xD1"
                                      "ana"},
                                     {"0", ""}});
  ASSERT_TRUE(r.GrabaPacientes(s.ruta("Pacientes")));
  const QByteArray datos = s.lee("Pacientes");
  // The current format opens with the negated count, -2 for two entries, then a plain quoted ID.
  // The name is stored scrambled, so its plain text never appears in the file.
  EXPECT_TRUE(datos.startsWith("-2\r\n\"A12\",\""));
  EXPECT_FALSE(datos.contains("Ana"));

  RegistroPacientes l;
  ASSERT_TRUE(l.CargaPacientes(s.ruta("Pacientes")));
  EXPECT_EQ(l.NumPacientes, 2);
  EXPECT_EQ(l.Nombres[1],
            "Ana, la de \xD1"
            "ana");
  EXPECT_EQ(l.IDs[2], "0");
  // BuscaID compares bytes exactly. A lowercase spelling returns 0 for not found, and a match
  // returns its 1-based entry.
  EXPECT_EQ(l.BuscaID("a12"), 0);
  EXPECT_EQ(l.BuscaID("A12"), 1);
}

// The bytes a register is stored as, and what reading them gives back: names with every
// kind of character the scrambler carries or replaces, an empty name, IDs with Ñ.
TEST(RegistroPacientes, BytesConocidosDelFichero) {
  // Fixed bytes of a five-entry register. Writing is compared with them, and so is reading them
  // back and writing again, so a change to the layout or the scrambler shows here.
  const QByteArray bytes = QByteArray::fromHex(
      "2d350d0a22413132222c224679642955f4756d8037243bbf3845220d0a22d1752d39222c225432457a6e7071294f7d220d0a22"
      "30"
      "222c22220d0a227a5f222c22d6fc2488264a42220d0a2262222c22666d666c6a716a706e220d0a");
  const RegistroPacientes r = registroCon({{"A12", "Ana P\xe9rez, 3\xba-B"},
                                           {"\xd1u-9", "O\"Brien\tJr"},
                                           {"0", ""},
                                           {"z_", "\xd1\xf1 ~ \x7f\x81"},
                                           {"b", "abcdefghi"}});
  EXPECT_EQ(r.datosFichero().toHex(), bytes.toHex());

  SuiteTemporal s;
  s.escribe("Pacientes", bytes);
  RegistroPacientes l;
  ASSERT_TRUE(l.CargaPacientes(s.ruta("Pacientes")));
  EXPECT_EQ(idsDe(l), (QList<QByteArray>{"A12", "\xd1u-9", "0", "z_", "b"}));
  // Reading back shows what the scrambler cannot carry: the double quote becomes an apostrophe,
  // the tab a space, and each of the last two bytes a question mark.
  EXPECT_EQ(l.Nombres.mid(1, l.NumPacientes),
            (QList<QByteArray>{"Ana P\xe9rez, 3\xba-B", "O'Brien Jr", "", "\xd1\xf1 ~ ??", "abcdefghi"}));
  // Written back unchanged, byte for byte.
  EXPECT_EQ(l.datosFichero().toHex(), bytes.toHex());
}

// "0" is both the current format's empty register and an older-style header. It loads as zero
// entries, not as the one entry an older count of 0 would give.
TEST(RegistroPacientes, RegistroVacioEsUnCero) {
  SuiteTemporal s;
  RegistroPacientes r;
  ASSERT_TRUE(r.GrabaPacientes(s.ruta("Pacientes")));
  EXPECT_EQ(s.lee("Pacientes"), "0\r\n");
  s.escribe("Antiguo", "0\r\n");
  RegistroPacientes l;
  ASSERT_TRUE(l.CargaPacientes(s.ruta("Antiguo")));
  EXPECT_EQ(l.NumPacientes, 0);
}

// Loading an older file also rewrites it on disk in the current format: header -4 as a 16-bit
// integer, plain IDs, scrambled names, nothing after the fourth entry.
TEST(RegistroPacientes, FormatoAntiguoSeConvierte) {
  SuiteTemporal s;
  s.escribe("Pacientes", ficheroAntiguo(3));
  RegistroPacientes r;
  ASSERT_TRUE(r.CargaPacientes(s.ruta("Pacientes")));
  ASSERT_EQ(r.NumPacientes, 4);
  EXPECT_EQ(idsDe(r), (QList<QByteArray>{"P0", "P1", "P2", "P3"}));
  EXPECT_EQ(r.Nombres[4], "Nombre 3");

  LectorRegistro f(s.lee("Pacientes"));
  EXPECT_EQ(f.leeEntero16(), -4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.leeTexto(), "P" + QByteArray::number(i));
    EXPECT_EQ(Cifrado::DescifraTexto(f.leeTexto()), "Nombre " + QByteArray::number(i));
  }
  EXPECT_TRUE(f.fin());
}

// A register read again keeps nothing of what it held before: not the entries past a shorter
// count, not a text changed in memory.
TEST(RegistroPacientes, LecturaNuevaNoGuardaLaAnterior) {
  // Three entries plus an ID changed in memory, so the test can show that a new read clears both.
  RegistroPacientes r = registroCon({{"A1", "Ana"}, {"B2", "Blas"}, {"C3", "Carla"}});
  r.IDs.pon(1, "cambiado");
  bool antiguo = true;
  ASSERT_TRUE(r.LeePacientes(registroCon({{"Z9", "Zoe"}}).datosFichero(), "Pacientes", antiguo));
  // A current-format source sets the antiguo flag to false.
  EXPECT_FALSE(antiguo);
  EXPECT_EQ(r.NumPacientes, 1);
  // Slots 2 and 3, used by the earlier entries, read empty afterwards, so a stale "B2" cannot be
  // found.
  EXPECT_EQ(r.IDs.mid(0, 4), (QList<QByteArray>{"", "Z9", "", ""}));
  EXPECT_EQ(r.Nombres.mid(0, 4), (QList<QByteArray>{"", "Zoe", "", ""}));
  EXPECT_EQ(r.BuscaID("B2"), 0);
}

TEST(RegistroPacientes, TablasCrecenDeCienEnCien) {
  SuiteTemporal s;
  s.escribe("Pacientes", ficheroAntiguo(100));
  RegistroPacientes r;
  ASSERT_TRUE(r.CargaPacientes(s.ruta("Pacientes")));
  EXPECT_EQ(r.NumPacientes, 101);
  // 101 entries push capacity from 100 to 200, and PacientesLista has one slot more than the
  // capacity.
  EXPECT_EQ(r.MaxNombres, 200);
  EXPECT_EQ(r.PacientesLista.size(), 201);
  EXPECT_EQ(r.IDs[101], "P100");
}

TEST(RegistroPacientes, FicheroMalformadoOFaltaDaError) {
  SuiteTemporal s;
  // The cases are an empty file, a first line that is not a count, a count of 3 with one entry, a
  // count far beyond the data, and an unclosed name.
  const QByteArray malos[] = {"", "\"texto\"", "-3\r\n\"A\",\"x\"\r\n", "-40000\r\n",
                              "-1\r\n\"A\",\"sin cierre"};
  for (const QByteArray& m : malos) {
    s.escribe("Pacientes", m);
    RegistroPacientes r;
    const Resultado res = r.CargaPacientes(s.ruta("Pacientes"));
    EXPECT_EQ(res.codigo, CodigoError::FormatoIncorrecto) << m.constData();
    EXPECT_TRUE(res.mensaje.contains("Pacientes"));
    EXPECT_EQ(s.lee("Pacientes"), m) << "a damaged register is never rewritten";
  }
  RegistroPacientes r;
  // A missing file has its own code, distinct from FormatoIncorrecto.
  EXPECT_EQ(r.CargaPacientes(s.ruta("NoEsta")).codigo, CodigoError::FicheroNoExiste);
}

// The messages name the item where a file goes wrong, for every way a name or ID is read.
TEST(RegistroPacientes, MensajesDeFicheroMalformado) {
  struct Caso {
    QByteArray datos, detalle;
  };
  // Items are numbered from the count line as item 1. In the first case "A" and "x" are items 2
  // and 3, "B" is 4 and the missing name is 5. In the older case a count of 1 announces two
  // entries, so the missing text is item 4.
  const Caso casos[] = {
      {"-2\r\n\"A\",\"x\"\r\n\"B\"\r\n", "elemento 5: el fichero termina antes de un texto"},
      {"1\r\n\"A\",\"x\"\r\n", "elemento 4: el fichero termina antes de un texto"},
      {"-1\r\n\"A\",\"sin cierre", "elemento 3: texto sin comillas de cierre"},
      {"-1\r\n\"A", "elemento 2: texto sin comillas de cierre"},
  };
  for (const Caso& c : casos) {
    RegistroPacientes r;
    bool antiguo = false;
    const Resultado res = r.LeePacientes(c.datos, "Pacientes", antiguo);
    EXPECT_EQ(res.mensaje,
              QStringLiteral("El registro de pacientes Pacientes está dañado (%1).\nZEL Test no lo "
                             "cambiará. Restaure el fichero desde una copia de seguridad o pida "
                             "ayuda al servicio técnico.")
                  .arg(QString::fromUtf8(c.detalle)))
        << c.datos.constData();
  }
}

// A name with every byte value, at every place of the key cycle, comes back as the
// scrambler stores it, in both formats; an old file's name any byte but the quote.
TEST(RegistroPacientes, NombreConTodoByteIdaYVuelta) {
  QByteArray todos;
  for (int c = 0; c < 256; ++c) todos.append(static_cast<char>(c));
  RegistroPacientes r;
  QList<QByteArray> esperados;
  EscritorRegistro antiguo;
  antiguo.entero(3).finRegistro();
  for (int desplaza = 0; desplaza < 4; ++desplaza) {
    // Leading 'a's, 0 to 3 of them, shift where each of the 256 byte values falls.
    const QByteArray nombre = QByteArray(desplaza, 'a') + todos;
    QByteArray guardado = nombre;
    // Expected names are each byte mapped through SustitutoDe, the form the scrambler keeps.
    for (char& c : guardado) c = Cifrado::SustitutoDe(static_cast<unsigned char>(c));
    esperados.append(guardado);
    r.AnadePaciente("P" + QByteArray::number(desplaza), nombre);
    // The writer puts an apostrophe for the quote, as the scrambler does.
    antiguo.texto("P" + QByteArray::number(desplaza)).texto(nombre).finRegistro();
  }
  SuiteTemporal s;
  ASSERT_TRUE(r.GrabaPacientes(s.ruta("Pacientes")));
  RegistroPacientes l;
  ASSERT_TRUE(l.CargaPacientes(s.ruta("Pacientes")));
  EXPECT_EQ(l.Nombres.mid(1, 4), esperados);

  s.escribe("Antiguo", antiguo.datos());
  RegistroPacientes a;
  ASSERT_TRUE(a.CargaPacientes(s.ruta("Antiguo")));
  // The older file holds the same names in plain text, and they must load into the same
  // substituted form.
  EXPECT_EQ(a.Nombres.mid(1, 4), esperados);
}

TEST(RegistroPacientes, OrdenBinarioYEstable) {
  RegistroPacientes r =
      registroCon({{"b", "1"}, {"B", "2"}, {"10", "3"}, {"9", "4"}, {"_x", "5"}, {"\xD1", "6"}, {"-", "7"}});
  r.OrdenaPorID();
  // Byte order throughout: '-' before digits, "10" before "9", capitals before '_' before
  // lowercase, bytes above 127 last.
  EXPECT_EQ(idsDe(r), (QList<QByteArray>{"-", "10", "9", "B", "_x", "b", "\xD1"}));
  EXPECT_EQ(r.Nombres[2], "3") << "names move with their IDs";

  RegistroPacientes n =
      registroCon({{"x1", "Luis"}, {"x2", "Ana"}, {"x3", "Luis"}, {"x4", "ana"}, {"x5", "Ana"}});
  n.OrdenaPorNombre();
  // Names sort by byte too, so "ana" follows "Luis", and equal names keep insertion order: x2
  // before x5, x1 before x3.
  EXPECT_EQ(idsDe(n), (QList<QByteArray>{"x2", "x5", "x1", "x3", "x4"}));
}

// Texts alike in their first bytes, texts that begin others, bytes above 127, empty names and
// repeated ones: both sorts give the byte order of a plain stable sort, ties in their order.
TEST(RegistroPacientes, OrdenDeTextosLargosYParecidos) {
  // IDs sharing their first 7 or 8 bytes, IDs that prefix others, and two runs of 0xD1 bytes where
  // the shorter must come first.
  RegistroPacientes r = registroCon({{"ABCDEFGH2", "a"},
                                     {"ABCDEFGH", "b"},
                                     {"ABCDEFGH10", "c"},
                                     {"ABCDEFG", "d"},
                                     {"ABCDEFGH\xD1", "e"},
                                     {"ABCDEFGH1", "f"},
                                     {"\xD1\xD1\xD1\xD1\xD1\xD1\xD1\xD1", "g"},
                                     {"\xD1\xD1\xD1\xD1\xD1\xD1\xD1", "h"}});
  r.OrdenaPorID();
  EXPECT_EQ(idsDe(r),
            (QList<QByteArray>{"ABCDEFG", "ABCDEFGH", "ABCDEFGH1", "ABCDEFGH10", "ABCDEFGH2", "ABCDEFGH\xD1",
                               "\xD1\xD1\xD1\xD1\xD1\xD1\xD1", "\xD1\xD1\xD1\xD1\xD1\xD1\xD1\xD1"}));

  // Many texts from a few letters, of every length up to 12, against a plain stable sort:
  // as names, and as IDs beginning alike in their first 8 bytes.
  for (const bool porNombre : {true, false}) {
    RegistroPacientes n;
    QList<std::pair<QByteArray, QByteArray>> esperado;
    // A fixed linear congruential seed makes the 3000 texts the same each run. The bits from 16 up
    // pick a length of 0 to 12 and each byte from five choices, a space and two bytes above 127
    // among them.
    quint32 semilla = 7;
    for (int i = 0; i < 3000; ++i) {
      // As IDs, every text starts with the same 8 bytes, so the order is decided only after them.
      QByteArray texto = porNombre ? "" : "ABCDEFGH";
      semilla = semilla * 1103515245u + 12345u;
      const int largo = static_cast<int>((semilla >> 16) % 13);
      for (int k = 0; k < largo; ++k) {
        semilla = semilla * 1103515245u + 12345u;
        texto += "aA \xE1\xFF"[(semilla >> 16) % 5];
      }
      const QByteArray otro = QByteArray::number(i);
      if (porNombre)
        n.AnadePaciente(otro, texto);
      else
        n.AnadePaciente(texto, otro);
      esperado.append({texto, otro});
    }
    // The reference is std::stable_sort on the key. Ties keep the order they were added in, and
    // checking the partner column shows that rows moved whole.
    std::stable_sort(esperado.begin(), esperado.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (porNombre)
      n.OrdenaPorNombre();
    else
      n.OrdenaPorID();
    ASSERT_EQ(n.NumPacientes, 3000);
    const ColumnaTextos& clave = porNombre ? n.Nombres : n.IDs;
    const ColumnaTextos& otros = porNombre ? n.IDs : n.Nombres;
    for (int i = 0; i < 3000; ++i) {
      EXPECT_EQ(clave[i + 1], esperado[i].first) << porNombre << ' ' << i;
      EXPECT_EQ(otros[i + 1], esperado[i].second) << porNombre << ' ' << i;
    }
  }
}

TEST(RegistroPacientes, LimpiezaDeArranque) {
  const ReglaID regla;
  RegistroPacientes r = registroCon({{"1.2.3", "a"}, {"%%", "b"}, {"ABCDEFGHIJKL", "c"}});
  // LimpiaIDs filters the stored IDs without the 9-character cut. An ID that filters to nothing is
  // removed and later entries move up, so "c" becomes entry 2.
  EXPECT_TRUE(r.LimpiaIDs(regla));
  EXPECT_EQ(idsDe(r), (QList<QByteArray>{"123", "ABCDEFGHIJKL"})) << "stored IDs are not cut to 9";
  EXPECT_EQ(r.Nombres[2], "c");

  RegistroPacientes limpio = registroCon({{"ABCDEFGHIJKL", "c"}, {"0", "d"}});
  // Already-clean IDs make it return false, which callers use as "nothing to write".
  EXPECT_FALSE(limpio.LimpiaIDs(regla));
  EXPECT_EQ(limpio.NumPacientes, 2);
}
