/*
 * Builds the texts shown to the user about the patient register, in Spanish or English by the
 * language number. MensajeFallo turns a failed Resultado into a message by its error code and
 * fills %1 from r.mensaje. Codes without a text of their own fall back to a text chosen by the
 * operation. The other functions build fixed texts around an ID converted by Texto1252::aUnicode,
 * or around a folder.
 */
#include "patients/TextosGestion.h"

#include "platform/Idioma.h"
#include "platform/Texto1252.h"

namespace TextosGestion {

QString MensajeFallo(const Resultado& r, int NIdioma, Operacion op) {
  // The choice of language is left to Idioma::Elige with the number passed in.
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
      // For the error of RenombraResultados::Comprueba, r.mensaje is the path of the file that
      // already holds the new name.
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
    case CodigoError::CarpetaSoloLectura:
      // r.mensaje is taken as the folder to name.
      return SoloLectura(r.mensaje, NIdioma);
    case CodigoError::RegistroLleno:
      return t("El registro de pacientes está lleno (32767 pacientes); no se ha incluido el paciente.",
               "The patient register is full (32,767 patients); the patient was not added.");
    default:
      break;
  }
  // Any other code gets a text saying that nothing changed, with r.mensaje as the reason; a change
  // of ID also says the files are as they were.
  if (op == Operacion::CambioID)
    return t("No se ha cambiado el ID; los ficheros y el registro siguen como estaban:\n%1",
             "The ID was not changed; the files and the register are as they were:\n%1")
        .arg(r.mensaje);
  return t("No se ha guardado el cambio; el registro sigue como estaba:\n%1",
           "The change was not saved; the register is as it was:\n%1")
      .arg(r.mensaje);
}

QString GuardarApagado(const QByteArray& id, bool registrado, int NIdioma) {
  const bool es = NIdioma == 0;
  // The texts hold accented letters and are read as UTF-8; language 0 is Spanish, and any other
  // number is English.
  auto t = [es](const char* espanol, const char* ingles) { return QString::fromUtf8(es ? espanol : ingles); };
  // The cases are checked in this order: no ID first, then a registered ID that was not chosen,
  // then an ID that is no registered patient's.
  if (id.isEmpty())
    return t(
        "No se ha guardado nada: no hay ningún paciente elegido.\n"
        "Elija el paciente en la lista y pulse Guarda paciente.",
        "Nothing was saved: no patient is chosen.\n"
        "Choose the patient in the list, then press Save patient.");
  if (registrado)
    return t("No se ha guardado nada: elija antes el paciente %1 en la lista y pulse Guarda paciente.",
             "Nothing was saved: choose the patient %1 in the list first, then press Save patient.")
        .arg(Texto1252::aUnicode(id));
  return t("No se ha guardado nada: el ID %1 no es de ningún paciente registrado.\n"
           "Para dar otro ID a un paciente, elíjalo en la lista y use Cambia ID; "
           "para un paciente nuevo, use Nuevo paciente.",
           "Nothing was saved: the ID %1 is not a registered patient's.\n"
           "To give a patient another ID, choose them in the list and use Change ID; "
           "for a new patient, use New patient.")
      .arg(Texto1252::aUnicode(id));
}

QString IDDeOtroPaciente(const QByteArray& id, int NIdioma) {
  const bool es = NIdioma == 0;
  auto t = [es](const char* espanol, const char* ingles) { return QString::fromUtf8(es ? espanol : ingles); };
  return t("No se ha guardado nada: el ID %1 es de otro paciente registrado.\n"
           "Para dar otro ID a un paciente use Cambia ID.",
           "Nothing was saved: the ID %1 belongs to another registered patient.\n"
           "To give a patient another ID, use Change ID.")
      .arg(Texto1252::aUnicode(id));
}

QString SoloLectura(const QString& carpeta, int NIdioma) {
  const bool es = NIdioma == 0;
  auto t = [es](const char* espanol, const char* ingles) { return QString::fromUtf8(es ? espanol : ingles); };
  return t("La carpeta de resultados %1 es de solo lectura: se pueden consultar los pacientes, sus sesiones "
           "y sus informes, pero aquí no se puede guardar ningún cambio.",
           "The results folder %1 is read-only: patients, their sessions and their reports can be looked "
           "up, but no change can be saved here.")
      .arg(carpeta);
}

QString AvisoRecuperacion(const CambioPendiente::Recuperacion& r, int NIdioma) {
  const bool es = NIdioma == 0;
  auto t = [es](const char* espanol, const char* ingles) { return QString::fromUtf8(es ? espanol : ingles); };
  QString paciente = Texto1252::aUnicode(r.IDViejo);
  // With old ID "A1", name "X" and new ID "B2", the first sentence reads "of the patient A1 (X) to
  // B2". Without a name the parentheses are left out.
  if (!r.Nombre.isEmpty()) paciente += QStringLiteral(" (") + Texto1252::aUnicode(r.Nombre) + ')';
  // viejo and nuevo are the bare IDs, without the name added to paciente.
  const QString viejo = Texto1252::aUnicode(r.IDViejo), nuevo = Texto1252::aUnicode(r.IDNuevo);
  QString texto = r.Fusion
                      ? t("La fusión del paciente %1 con el paciente %2 quedó interrumpida la última vez.",
                          "The merge of the patient %1 into the patient %2 was cut short last time.")
                      : t("El cambio de ID del paciente %1 a %2 quedó interrumpido la última vez.",
                          "The change of ID of the patient %1 to %2 was cut short last time.");
  texto = texto.arg(paciente, nuevo) + '\n';
  // The ID that the second sentence names follows the outcome: the new one when the change was
  // finished, the old one when it was undone.
  if (r.Terminado)
    texto += t("Se ha terminado: todos sus ficheros de resultados y el registro están ahora bajo el ID %1.",
               "It has now been finished: all the patient's result files and the register are under the ID "
               "%1.")
                 .arg(nuevo);
  else
    texto +=
        t("No se ha podido terminar y se ha deshecho: todos sus ficheros de resultados y el registro "
          "siguen bajo el ID %1. Puede hacer el cambio de nuevo.",
          "It could not be finished and has been undone: all the patient's result files and the register "
          "are still under the ID %1. The change can be made again.")
            .arg(viejo);
  return texto;
}

}  // namespace TextosGestion
