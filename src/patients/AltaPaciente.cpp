/*
 * Adds a patient through the register's change call. The outcome state is set partly inside the
 * callback and partly from the call's result afterwards, so a successful call that found the ID
 * keeps YaRegistrado instead of becoming Incluido.
 */
#include "patients/AltaPaciente.h"

#include "platform/Idioma.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

AltaPaciente AltaPaciente::IncluyePaciente(RegistroCompartido& registro, const ReglaID& regla,
                                           const QByteArray& textoDNI2, const QByteArray& textoNombre2) {
  AltaPaciente a;
  a.ID = regla.FiltraID(textoDNI2);
  if (a.ID.isEmpty()) return a;
  // A double quote cannot be stored; memory keeps what the file will hold.
  a.Nombre = QuitaComillas(textoNombre2);
  const Resultado r = registro.Modifica([&a](RegistroPacientes& t) {
    RegistroCompartido::Cambio c;
    if (const int i = t.BuscaID(a.ID); i != 0) {
      a.estado = Estado::YaRegistrado;
      // Nothing is asked of the change here: graba and anota stay false, so no write or journal
      // record follows.
      a.NombreRegistrado = t.Nombres[i];
      return c;
    }
    if (!t.AnadePaciente(a.ID, a.Nombre)) {
      c.error = Resultado::Error(CodigoError::RegistroLleno,
                                 Idioma::Elige("El registro de pacientes está lleno (%1 pacientes).",
                                               "The patient register is full (%1 patients).")
                                     .arg(RegistroPacientes::kMaximoPacientes));
      return c;
    }
    c.graba = c.anota = true;
    c.CambioTipo = 1;
    // Read after AnadePaciente and before OrdenaPorID, NumPacientes is the appended entry's index,
    // for example 11 when the register held 10.
    c.CambioIndice = t.NumPacientes;
    c.CambioDato1 = Cifrado::CifraTexto(a.ID);
    c.CambioDato2 = Cifrado::CifraTexto(a.Nombre);
    t.OrdenaPorID();
    return c;
  });
  if (!r) {
    a.estado = Estado::Fallo;
    a.error = r;
  } else if (a.estado != Estado::YaRegistrado) {
    a.estado = Estado::Incluido;
  }
  return a;
}
