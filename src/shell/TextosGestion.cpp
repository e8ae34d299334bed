/*
 * Builds the examiner's message for a failed change to the patient register, in the chosen
 * language. An error code with its own case gets a fixed text, with the error's text filled in
 * where it names a file or a patient. Any other code falls back on a general text carrying the
 * error's text, worded for a change of ID or for any other change.
 */
#include "shell/TextosGestion.h"

#include "platform/Idioma.h"

namespace TextosGestion {

QString MensajeFallo(const Resultado& r, int NIdioma, Operacion op) {
  auto t = [NIdioma](const char* espanol, const char* ingles) {
    return Idioma::Elige(NIdioma, espanol, ingles);
  };
  switch (r.codigo) {
    case CodigoError::FicheroOcupado:
      return t(
          "El registro de pacientes está en uso en otro puesto.\n"
          "Inténtelo de nuevo dentro de unos segundos; no se ha cambiado nada.",
          "The patient register is in use at another station.\n"
          "Try again in a few seconds; nothing was changed.");
    case CodigoError::NombreOcupado:
      return t("No se ha cambiado el ID: ya existe un fichero con el nombre nuevo:\n%1\n"
               "No se ha renombrado ningún fichero.",
               "The ID was not changed: a file with the new name already exists:\n%1\n"
               "No file was renamed.")
          .arg(r.mensaje);
    case CodigoError::PacienteNoEncontrado:
      return t("El paciente %1 ya no está en el registro: se ha cambiado o borrado en otro puesto.\n"
               "No se ha cambiado nada.",
               "The patient %1 is no longer in the register: it was changed or deleted at another "
               "station.\nNothing was changed.")
          .arg(r.mensaje);
    case CodigoError::RegistroLleno:
      return t("El registro de pacientes está lleno (32767 pacientes); no se ha incluido el paciente.",
               "The patient register is full (32,767 patients); the patient was not added.");
    // Codes without a case of their own fall through to the general text below, which depends on
    // the operation.
    default:
      break;
  }
  // Only a change of ID speaks of the files as well as the register; every other operation gets
  // the register-only wording.
  if (op == Operacion::CambioID)
    return t("No se ha cambiado el ID; los ficheros y el registro siguen como estaban:\n%1",
             "The ID was not changed; the files and the register are as they were:\n%1")
        .arg(r.mensaje);
  return t("No se ha guardado el cambio; el registro sigue como estaba:\n%1",
           "The change was not saved; the register is as it was:\n%1")
      .arg(r.mensaje);
}

}  // namespace TextosGestion
