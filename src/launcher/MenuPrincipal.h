#pragma once

#include <QByteArray>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "patients/RegistroPacientes.h"
#include "platform/Resultado.h"

// What the ten entries of the main menu decide, and the starts of the suite's other
// programs: test programs from the menu, viewers from patient management, modules from
// their logos. Every start is a process start by path without arguments; what the started
// program needs it reads from Enlace.
namespace MenuPrincipal {

enum class Accion {
  Terminar,       // entry 9: Enlace and Programa reset, the program ends
  NuevoPaciente,  // the cleaned ID is not registered: the new-patient box opens with it
  FaltaID,        // a test entry without an ID: the two-line notice
  AbreClave,      // entries 0 and 1: the PIN pad, towards DestinoClave
  PruebaArrancada,
  Fallo,  // the menu's trap: a box with Men(19)
};

struct Decision {
  Accion accion = Accion::Fallo;
  int fila = -1;  // the test table row of a test entry
  bool DestinoClave = false;
  Resultado error;
};

// Entries 2 to 8 start the tests of rows 0, 3, 1, 4, 2, 5, 6; -1 for the other entries.
int FilaDeEntrada(int entrada);

// The menu's choice with the text of the menu's ID box; IDActual, IDValido, PacienteExiste
// and NumHallados are set on the way.
Decision EjecutaMenu(const SuiteInstalada& suite, RegistroPacientes& pacientes, EstadoPaciente& actual,
                     int entrada, const QByteArray& textoTDNI2);

// Entry 9's files: Enlace "0", "", "#FALSE#" and Programa "", "", "#FALSE#".
Resultado Termina(const SuiteInstalada& suite);

// The viewer of a test row, with nothing handed over.
Resultado ArrancaVisor(const SuiteInstalada& suite, int prueba);

// A stored result reopened by its test's program: only for a registered patient; an empty
// current ID becomes "0"; Enlace gets the ID, the result file's name and "#TRUE#", then
// the program of test row `prueba` starts.
Resultado ReabreResultado(const SuiteInstalada& suite, EstadoPaciente& actual, const QByteArray& nombre,
                          int prueba);

// A module's logo: Enlace gets the ID box's text as it stands, then the module starts.
Resultado ArrancaModulo(const SuiteInstalada& suite, EstadoPaciente& actual, int fila,
                        const QByteArray& textoTDNI);

}  // namespace MenuPrincipal
