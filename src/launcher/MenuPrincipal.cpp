/*
 * Turns a main-menu entry into a Decision and starts the suite's other programs. Each start writes
 * Enlace first and then launches by path; a failed write returns before the launch. EjecutaMenu
 * writes into the caller's EstadoPaciente, so the filtered ID and the found counts stay for later
 * screens.
 */
#include "launcher/MenuPrincipal.h"

#include "launcher/FicherosEnlace.h"
#include "patients/CompruebaPaciente.h"
#include "patients/FiltraID.h"
#include "platform/ArrancaPrograma.h"
#include "platform/Ficheros.h"
#include "platform/Idioma.h"

namespace MenuPrincipal {

int FilaDeEntrada(int entrada) {
  // Entry e maps to kFilas[e - 2]: entry 3 gives row 3, entry 4 gives row 1.
  static constexpr int kFilas[7] = {0, 3, 1, 4, 2, 5, 6};
  return entrada >= 2 && entrada <= 8 ? kFilas[entrada - 2] : -1;
}

Resultado Termina(const SuiteInstalada& suite) {
  if (Resultado r = FicherosEnlace::ReponeEnlace(suite.Carpetas.DirPref); !r) return r;
  return FicherosEnlace::GrabaPrograma(suite.Carpetas.DirPref, "", false);
}

Decision EjecutaMenu(const SuiteInstalada& suite, RegistroPacientes& pacientes, EstadoPaciente& actual,
                     int entrada, const QByteArray& textoTDNI2) {
  Decision d;
  // Entry 9 is handled before the range check and before any ID work, so ending never depends on
  // the ID box.
  if (entrada == 9) {
    d.accion = Accion::Terminar;
    d.error = Termina(suite);
    return d;
  }
  if (entrada < 0 || entrada > 9) return d;

  actual.IDActual = textoTDNI2;
  FiltraID(actual, suite.Regla, pacientes);
  // The register is checked only when IDActual is still non-empty after FiltraID; an unknown ID
  // sends every entry, 0 and 1 included, to the new-patient box.
  if (!actual.IDActual.isEmpty()) {
    const HalladosID h = CompruebaPaciente(pacientes, actual.IDActual);
    actual.NumHallados = h.NumHallados;
    actual.PacienteExiste = h.PacienteExiste;
    if (!h.PacienteExiste) {
      d.accion = Accion::NuevoPaciente;
      return d;
    }
  }

  if (entrada <= 1) {
    d.accion = Accion::AbreClave;
    d.DestinoClave = entrada == 0;
    return d;
  }
  // The row is set before the empty-ID check, so a FaltaID decision still carries it.
  d.fila = FilaDeEntrada(entrada);
  if (actual.IDActual.isEmpty()) {
    d.accion = Accion::FaltaID;
    return d;
  }
  if (Resultado r = FicherosEnlace::GrabaEnlace(suite.Carpetas.DirPref, actual.IDActual, "", false); !r) {
    d.error = r;
    return d;
  }
  // Only entries 2 to 8 reach here, so the row is always 0 to 6.
  if (Resultado r = ArrancaPrograma::arranca(
          Ficheros::ruta(suite.Carpetas.RutaProgramas, suite.Pruebas.ProgramasPrueba[d.fila]));
      !r) {
    d.error = r;
    return d;
  }
  d.accion = Accion::PruebaArrancada;
  return d;
}

Resultado ArrancaVisor(const SuiteInstalada& suite, int prueba) {
  // Viewers are looked for under Exe/ in RutaProgramas, unlike test programs.
  if (prueba < 0 || prueba > TablaPruebas::UltPrueba || suite.Pruebas.Visores[prueba].isEmpty())
    return Resultado::Error(
        CodigoError::ProgramaNoArranca,
        Idioma::Elige("Esta prueba no tiene visor instalado.", "This test has no viewer installed."));
  return ArrancaPrograma::arranca(
      Ficheros::ruta(suite.Carpetas.RutaProgramas, "Exe/" + suite.Pruebas.Visores[prueba]));
}

Resultado ReabreResultado(const SuiteInstalada& suite, EstadoPaciente& actual, const QByteArray& nombre,
                          int prueba) {
  // An unregistered patient makes this a success that starts nothing.
  if (!actual.PacienteExiste) return Resultado::Bien();
  if (prueba < 0 || prueba > TablaPruebas::UltPrueba)
    return Resultado::Error(CodigoError::ProgramaNoArranca,
                            Idioma::Elige("No hay prueba %1.", "There is no test %1.").arg(prueba));
  if (actual.IDActual.isEmpty()) actual.IDActual = "0";
  if (Resultado r = FicherosEnlace::GrabaEnlace(suite.Carpetas.DirPref, actual.IDActual, nombre, true); !r)
    return r;
  return ArrancaPrograma::arranca(
      Ficheros::ruta(suite.Carpetas.RutaProgramas, suite.Pruebas.ProgramasPrueba[prueba]));
}

Resultado ArrancaModulo(const SuiteInstalada& suite, EstadoPaciente& actual, int fila,
                        const QByteArray& textoTDNI) {
  if (fila < 1 || fila > TablaModulos::kUltModulo)
    return Resultado::Error(CodigoError::ProgramaNoArranca,
                            Idioma::Elige("No hay módulo %1.", "There is no module %1.").arg(fila));
  actual.IDActual = textoTDNI;
  if (Resultado r = FicherosEnlace::GrabaEnlace(suite.Carpetas.DirPref, actual.IDActual, "", false); !r)
    return r;
  // Modules start from Carpetas.Raiz, and the ID box text goes into Enlace without FiltraID.
  return ArrancaPrograma::arranca(Ficheros::ruta(suite.Carpetas.Raiz, suite.Modulos.ProgramasModulo[fila]));
}

}  // namespace MenuPrincipal
