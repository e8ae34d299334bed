/*
 * Deletes through the register's change call. A flag set inside the callback tells a found entry
 * from an absent ID, since both give a successful result.
 */
#include "patients/BorraPaciente.h"

#include "suite/Cifrado.h"

BorraPaciente BorraPaciente::Borra(RegistroCompartido& registro, const QByteArray& textoTDNI,
                                   const QByteArray& codigoDoctor) {
  BorraPaciente b;
  bool hallado = false;
  const Resultado r = registro.Modifica([&](RegistroPacientes& t) {
    RegistroCompartido::Cambio c;
    int i = t.NumPacientes;
    while (i >= 1 && t.IDs.vista(i) != textoTDNI) --i;
    if (i == 0) return c;
    hallado = true;
    c.graba = c.anota = true;
    c.CambioTipo = 2;
    c.CambioIndice = i;
    c.CambioDato1 = Cifrado::CifraTexto(t.IDs[i]);
    c.CambioDato2 = Cifrado::CifraTexto(t.Nombres[i]);
    c.CambioDato3 = Cifrado::CifraTexto(codigoDoctor);
    t.QuitaEntrada(i);
    t.OrdenaPorNombre();
    return c;
  });
  if (!r) {
    b.estado = Estado::Fallo;
    b.error = r;
  } else if (hallado) {
    b.estado = Estado::Borrado;
  }
  return b;
}
