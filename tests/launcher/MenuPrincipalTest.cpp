/*
 * Checks the main menu's decisions against a temporary suite. The Menu fixture starts Pref/Enlace
 * in its initial state and registers patients "0" and "abc". Each test calls EjecutaMenu,
 * ArrancaVisor, ArrancaModulo or ReabreResultado, then checks the returned decision or Resultado,
 * the current patient in p, and the exact bytes of Pref/Enlace. Because p lives in the fixture,
 * successive calls in one test see the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "SuiteTemporal.h"
#include "launcher/MenuPrincipal.h"
#include "shell/ServiciosZEL.h"

namespace {

using MenuPrincipal::Accion;

// The Enlace contents before any menu action; tests compare against it to show that nothing was
// written, and entry 9 writes it back.
const QByteArray kEnlaceInicial = "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n";

struct Menu {
  Menu() {
    s.creaCarpeta("Programas/Exe");
    s.escribe("Pref/Enlace", kEnlaceInicial);
    e.Suite.Carpetas = CarpetasSuite::desdeRaiz(s.raiz());
    e.Suite.Pruebas.llena();
    e.Suite.Modulos.llena();
    e.Registro.Pacientes.AnadePaciente("0", "Primero");
    // Registered entries get indices 1 ("0") and 2 ("abc"), so a cleaned "ab c" finds a patient
    // while "zz-9" does not.
    e.Registro.Pacientes.AnadePaciente("abc", "Ana");
  }
  // An executable that does nothing, standing where a test program belongs.
  void instalaPrograma(const QString& relativa) {
    // A shell script that exits 0 needs a POSIX shell, which is why the tests that use it are left
    // out on Windows.
    s.escribe(relativa, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(s.ruta(relativa), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  MenuPrincipal::Decision elige(int entrada, const QByteArray& tdni2) {
    return MenuPrincipal::EjecutaMenu(e.Suite, e.Registro.Pacientes, p, entrada, tdni2);
  }
  SuiteTemporal s;
  ServiciosZEL e;
  EstadoPaciente p;  // the current patient as the menu's procedures leave it
};

}  // namespace

TEST(MenuPrincipal, EntradasAFilasDeLaTabla) {
  // Entries 0, 1 and 9 (management, preferences, end) have no table row. For example, entry 5
  // gives row 4, which is the row PruebaRegistradaArranca expects.
  const int filas[10] = {-1, -1, 0, 3, 1, 4, 2, 5, 6, -1};
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(MenuPrincipal::FilaDeEntrada(i), filas[i]) << i;
}

TEST(MenuPrincipal, PruebaSinProgramaFallaTrasEscribirEnlace) {
  Menu m;
  // "ab c" is cleaned to the registered "abc", so Enlace is written with it; Programas/Exe is
  // empty, so the start then fails.
  const MenuPrincipal::Decision d = m.elige(3, "ab c");
  EXPECT_EQ(d.accion, Accion::Fallo);
  EXPECT_EQ(d.error.codigo, CodigoError::ProgramaNoArranca);
  EXPECT_EQ(m.p.IDActual, "abc");
  EXPECT_TRUE(m.p.PacienteExiste);
  EXPECT_EQ(m.s.lee("Pref/Enlace"), "\"abc\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
}

#ifndef Q_OS_WIN
TEST(MenuPrincipal, PruebaRegistradaArranca) {
  Menu m;
  m.instalaPrograma("Programas/Exe/ZEL_Vergencias");
  const MenuPrincipal::Decision d = m.elige(5, "abc");
  EXPECT_EQ(d.accion, Accion::PruebaArrancada) << d.error.mensaje.toStdString();
  EXPECT_EQ(d.fila, 4);
}
#endif

TEST(MenuPrincipal, IDNoRegistradoAbreNuevoPacienteSinEscribir) {
  // For an unregistered ID, entries 0, 1, 3 and 8 all end in NuevoPaciente. The '-' survives
  // cleaning.
  for (int entrada : {0, 1, 3, 8}) {
    Menu m;
    const MenuPrincipal::Decision d = m.elige(entrada, "zz-9");
    EXPECT_EQ(d.accion, Accion::NuevoPaciente) << entrada;
    EXPECT_EQ(m.p.IDActual, "zz-9");
    EXPECT_FALSE(m.p.PacienteExiste);
    EXPECT_EQ(m.s.lee("Pref/Enlace"), kEnlaceInicial) << entrada;
  }
}

// An empty ID box, or one of forbidden characters only: the tests ask for an ID, the PIN
// pad opens.
TEST(MenuPrincipal, SinIDPruebasAvisanYClaveSeAbre) {
  // Both texts clean to an empty ID.
  for (const QByteArray& tdni2 : {QByteArray(""), QByteArray(". %!")}) {
    Menu m;
    EXPECT_EQ(m.elige(2, tdni2).accion, Accion::FaltaID);
    EXPECT_EQ(m.p.IDActual, "");
    EXPECT_FALSE(m.p.IDValido);
    EXPECT_EQ(m.s.lee("Pref/Enlace"), kEnlaceInicial);
    // With no ID, entry 0 opens the PIN pad for management (DestinoClave true) and entry 1 opens
    // it for preferences (false).
    const MenuPrincipal::Decision gestion = m.elige(0, tdni2);
    EXPECT_EQ(gestion.accion, Accion::AbreClave);
    EXPECT_TRUE(gestion.DestinoClave);
    const MenuPrincipal::Decision prefe = m.elige(1, tdni2);
    EXPECT_EQ(prefe.accion, Accion::AbreClave);
    EXPECT_FALSE(prefe.DestinoClave);
  }
}

TEST(MenuPrincipal, IDSeLimpiaYCorta) {
  Menu m;
  m.e.Registro.Pacientes.AnadePaciente("ABCDEFGHI", "Largo");
  // The 12-character text is cut to its first 9 characters, which match the third registered
  // entry, so the single match recorded is index 3.
  EXPECT_EQ(m.elige(0, "ABCDEFGHIJKL").accion, Accion::AbreClave);
  EXPECT_EQ(m.p.IDActual, "ABCDEFGHI");
  EXPECT_EQ(m.p.NumHallados, 1);
  EXPECT_EQ(m.e.Registro.Pacientes.PacientesLista[0], 3);
}

TEST(MenuPrincipal, TerminarReponeEnlaceYPrograma) {
  Menu m;
  m.s.escribe("Pref/Enlace", "\"abc\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  m.s.escribe("Pref/Programa", "\"A12\",\"\",\"#TRUE#\"\r\n");
  // Entry 9 ends the program even with an unregistered ID, and resets both Enlace and Programa.
  const MenuPrincipal::Decision d = m.elige(9, "no registrado");
  EXPECT_EQ(d.accion, Accion::Terminar);
  EXPECT_TRUE(d.error.ok());
  EXPECT_EQ(m.s.lee("Pref/Enlace"), kEnlaceInicial);
  EXPECT_EQ(m.s.lee("Pref/Programa"), "\"\",\"\",\"#FALSE#\"\r\n");
}

TEST(MenuPrincipal, VisorYModulo) {
  Menu m;
  // An empty viewer name fails. A name whose file is missing fails with ProgramaNoArranca.
  m.e.Suite.Pruebas.Visores[3] = "";
  EXPECT_FALSE(MenuPrincipal::ArrancaVisor(m.e.Suite, 3).ok()) << "no viewer installed";
  m.e.Suite.Pruebas.Visores[3] = "Quintar";
  EXPECT_EQ(MenuPrincipal::ArrancaVisor(m.e.Suite, 3).codigo, CodigoError::ProgramaNoArranca)
      << "its file is missing";

  // The module gets the ID box's text as it stands, before its start fails.
  const Resultado r = MenuPrincipal::ArrancaModulo(m.e.Suite, m.p, 1, "a b.");
  EXPECT_EQ(r.codigo, CodigoError::ProgramaNoArranca);
  EXPECT_EQ(m.s.lee("Pref/Enlace"), "\"a b.\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  // Module 5 fails; the code only checks that it is not ok.
  EXPECT_FALSE(MenuPrincipal::ArrancaModulo(m.e.Suite, m.p, 5, "x").ok());
}

#ifndef Q_OS_WIN
// Reopening a stored result: the exact bytes of Enlace, "0" for an empty ID, nothing for a
// patient not registered, and a program that cannot start reported after Enlace is written.
TEST(MenuPrincipal, ReabreResultado) {
  Menu m;
  m.instalaPrograma("Programas/Exe/ZEL_Dispar");
  m.p.PacienteExiste = false;
  m.p.IDActual = "abc";
  // A patient that is not registered gives a result that tests true and leaves Enlace untouched.
  EXPECT_TRUE(MenuPrincipal::ReabreResultado(m.e.Suite, m.p, "abc(2024-03-05)10h15m", 3));
  EXPECT_EQ(m.s.lee("Pref/Enlace"), kEnlaceInicial) << "not registered: nothing happens";

  m.p.PacienteExiste = true;
  // The result's name goes into Enlace byte for byte, including the single byte 0xD1, with
  // "#TRUE#" as its third field.
  const Resultado r = MenuPrincipal::ReabreResultado(m.e.Suite, m.p, "\xD1u(2024-03-05)10h15m", 3);
  EXPECT_TRUE(r) << r.mensaje.toStdString();
  EXPECT_EQ(m.s.lee("Pref/Enlace"),
            "\"abc\",\"\xD1u(2024-03-05)10h15m\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n");

  m.p.IDActual = "";
  // An empty ID is replaced by "0" and Enlace is written. Only then does the start fail, because
  // nothing is installed for test 4.
  EXPECT_EQ(MenuPrincipal::ReabreResultado(m.e.Suite, m.p, "(2024-03-05)10h15m", 4).codigo,
            CodigoError::ProgramaNoArranca);
  EXPECT_EQ(m.p.IDActual, "0");
  EXPECT_EQ(m.s.lee("Pref/Enlace"), "\"0\",\"(2024-03-05)10h15m\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n");
}
#endif
