/*
 * Joins, one per line, the parts of the message shown when the preference files could not be
 * saved.
 */
#include "shell/TextosPreferencias.h"

#include "platform/Idioma.h"
#include "platform/Texto1252.h"

namespace TextosPreferencias {

QString MensajeGrabacion(const GuardaPreferencias::Informe& informe, const QByteArray& men14, int NIdioma) {
  QStringList partes;
  // When informe.fatal tests false, the fatal part comes first: men14 in the language's own words,
  // or the built-in text when men14 is empty, followed by the failure's own message.
  if (!informe.fatal) {
    partes << (men14.isEmpty()
                   ? Idioma::Elige(NIdioma,
                                   "No se han podido grabar las preferencias. El programa se cerrará.",
                                   "The preference files could not be saved. The program will close.")
                   : Texto1252::aUnicode(men14));
    partes << informe.fatal.mensaje;
  }
  if (!informe.fallos.isEmpty()) {
    partes << Idioma::Elige(NIdioma, "No se han grabado estos ficheros; siguen como estaban:",
                            "These files were not saved; they are as they were:");
    for (const Resultado& r : informe.fallos) partes << r.mensaje;
  }
  return partes.join('\n');
}

}  // namespace TextosPreferencias
