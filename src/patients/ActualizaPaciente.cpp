/*
 * Cleans the typed ID and name, then overwrites the chosen patient's entry through the register's
 * change call and asks for a write and a journal record. If the cleaned ID or name is empty, it
 * returns before touching the register and the state stays FaltaDato.
 */
#include "patients/ActualizaPaciente.h"

#include "platform/Texto1252.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

ActualizaPaciente ActualizaPaciente::Actualiza(RegistroCompartido& registro, const ReglaID& regla,
                                               const PacienteElegido& elegido, const QByteArray& textoTDNI,
                                               const QByteArray& textoTNombre) {
  ActualizaPaciente a;
  a.ID = regla.FiltraID(textoTDNI);
  a.Nombre = QuitaComillas(textoTNombre);
  if (a.ID.isEmpty() || a.Nombre.isEmpty()) return a;

  const Resultado r = registro.Modifica([&](RegistroPacientes& t) {
    RegistroCompartido::Cambio c;
    const int i = elegido.Busca(t);
    // Busca gives 0 when the chosen patient is no longer in the register, so the change carries
    // only an error and nothing is written.
    if (i == 0) {
      c.error = Resultado::Error(CodigoError::PacienteNoEncontrado,
                                 Texto1252::aUnicode(elegido.ID + " - " + elegido.Nombre));
      return c;
    }
    t.IDs.pon(i, a.ID);
    t.Nombres.pon(i, a.Nombre);
    t.OrdenaPorNombre();
    c.graba = c.anota = true;
    c.CambioTipo = 5;
    c.CambioIndice = 0;
    c.CambioDato1 = a.ID;
    c.CambioDato2 = c.CambioDato3 = Cifrado::CifraTexto(a.Nombre);
    return c;
  });
  a.estado = r ? Estado::Actualizado : Estado::Fallo;
  a.error = r;
  return a;
}
