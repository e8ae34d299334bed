/*
 * Turns a menu entry into a Decision for the form. Entry 9 ends the program after the link files
 * are restored. Entries 0 to 8 first clean and look up the typed ID: 0 and 1 open the PIN pad, and
 * 2 to 8 write the link file and then start that test's program. ArrancaVisor and ArrancaModulo
 * start a viewer or a side module in the same way.
 */
#include "shell/MenuPrincipal.h"

#include "patients/CompruebaPaciente.h"
#include "platform/ArrancaPrograma.h"
#include "platform/Ficheros.h"
#include "shell/FicherosEnlace.h"
#include "shell/FiltraID.h"

namespace MenuPrincipal {

int FilaDeEntrada(int entrada) {
  // Entries 2 to 8 map to test rows out of order: entry 3 opens row 3 and entry 4 opens row 1. Any
  // other entry gives -1.
  static constexpr int kFilas[7] = {0, 3, 1, 4, 2, 5, 6};
  return entrada >= 2 && entrada <= 8 ? kFilas[entrada - 2] : -1;
}

// The link is restored before the program record is cleared. A failure in the first step returns
// at once and skips the second.
Resultado Termina(const EstadoZEL& e) {
  if (Resultado r = FicherosEnlace::ReponeEnlace(e.Carpetas.DirPref); !r) return r;
  return FicherosEnlace::GrabaPrograma(e.Carpetas.DirPref, "", false);
}

Decision EjecutaMenu(EstadoZEL& e, int entrada, const QByteArray& textoTDNI2) {
  Decision d;
  if (entrada == 9) {
    d.accion = Accion::Terminar;
    d.error = Termina(e);
    return d;
  }
  // Any entry outside 0 to 9 returns the default Decision.
  if (entrada < 0 || entrada > 9) return d;

  e.IDActual = textoTDNI2;
  FiltraID(e);
  // An empty cleaned ID skips the lookup. An ID that is not registered sends every entry, the PIN
  // pad included, to NuevoPaciente.
  if (!e.IDActual.isEmpty()) {
    const HalladosID h = CompruebaPaciente(e.Pacientes, e.IDActual);
    e.NumHallados = h.NumHallados;
    e.PacienteExiste = h.PacienteExiste;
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
  d.fila = FilaDeEntrada(entrada);
  // fila is set before this check, so a FaltaID decision still names the test that was asked for.
  if (e.IDActual.isEmpty()) {
    d.accion = Accion::FaltaID;
    return d;
  }
  // The link file is written before the program starts, and a failed write means no start, so a
  // test always starts with the current ID in its link.
  if (Resultado r = FicherosEnlace::GrabaEnlace(e.Carpetas.DirPref, e.IDActual, "", false); !r) {
    d.error = r;
    return d;
  }
  if (Resultado r = ArrancaPrograma::arranca(
          Ficheros::ruta(e.Carpetas.RutaProgramas, e.Pruebas.ProgramasPrueba[d.fila]));
      !r) {
    d.error = r;
    return d;
  }
  d.accion = Accion::PruebaArrancada;
  return d;
}

Resultado ArrancaVisor(const EstadoZEL& e, int prueba) {
  // Out-of-range tests and tests with no viewer name both give the same error.
  if (prueba < 0 || prueba > TablaPruebas::UltPrueba || e.Pruebas.Visores[prueba].isEmpty())
    return Resultado::Error(CodigoError::ProgramaNoArranca,
                            QStringLiteral("Esta prueba no tiene visor instalado."));
  return ArrancaPrograma::arranca(
      Ficheros::ruta(e.Carpetas.RutaProgramas, "Exe/" + e.Pruebas.Visores[prueba]));
}

Resultado ArrancaModulo(EstadoZEL& e, int fila, const QByteArray& textoTDNI) {
  if (fila < 1 || fila > TablaModulos::kUltModulo)
    return Resultado::Error(CodigoError::ProgramaNoArranca, QStringLiteral("No hay módulo %1.").arg(fila));
  // Unlike EjecutaMenu, the ID is stored as typed, without FiltraID or a lookup.
  e.IDActual = textoTDNI;
  if (Resultado r = FicherosEnlace::GrabaEnlace(e.Carpetas.DirPref, e.IDActual, "", false); !r) return r;
  return ArrancaPrograma::arranca(Ficheros::ruta(e.Carpetas.Raiz, e.Modulos.ProgramasModulo[fila]));
}

}  // namespace MenuPrincipal
