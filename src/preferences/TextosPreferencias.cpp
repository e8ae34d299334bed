/*
 * Builds the messages shown when saving the preferences did not go fully right, and when a typed
 * box value was refused. Both choose Spanish for language 0 and English for any other value. Byte
 * texts in Windows-1252 are converted to Unicode before they are joined.
 */
#include "preferences/TextosPreferencias.h"

#include "platform/Idioma.h"
#include "platform/Texto1252.h"

namespace TextosPreferencias {

// The closing lines come first, then a heading followed by one line per file that failed. An empty
// men14 falls back to the built-in closing sentence. The parts are joined with line breaks.
QString MensajeGrabacion(const GuardaPreferencias::Informe& informe, const QByteArray& men14, int NIdioma) {
  QStringList partes;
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

QString ValorRechazado(const QByteArray& texto, const QByteArray& rotulo, Regla regla,
                       const QByteArray& vigente, int NIdioma) {
  const bool es = NIdioma == 0;
  // Rows follow the order of Regla, Tamano to Duracion, because the enum value indexes this table
  // directly.
  const char* reglas[][2] = {
      {"un número mayor que 0 y no mayor que 100000", "a number above 0 and not above 100000"},
      {"un número de 0 a 255", "a number from 0 to 255"},
      {"un número entero de 1 a 32767", "a whole number from 1 to 32767"},
      {"un número entero de -32768 a 32767", "a whole number from -32768 to 32767"},
      {"un número de 0 a 32767", "a number from 0 to 32767"},
  };
  const QString r = QString::fromUtf8(reglas[static_cast<int>(regla)][es ? 0 : 1]);
  // The typed text and the caption are trimmed, but the value in force is shown as it is.
  const QString t = Texto1252::aUnicode(texto).trimmed(), n = Texto1252::aUnicode(rotulo).trimmed(),
                v = Texto1252::aUnicode(vigente);
  const auto elige = [es](const char* espanol, const char* ingles) {
    return QString::fromUtf8(es ? espanol : ingles);
  };
  // The multi-argument arg fills %1 to %4 in a single pass, so a "%2" inside the typed text is not
  // replaced in turn.
  return elige("No se puede tomar «%1» para «%2»: ha de ser %3. Sigue siendo %4.",
               "\"%1\" cannot be taken for \"%2\": it must be %3. It stays %4.")
      .arg(t, n, r, v);
}

}  // namespace TextosPreferencias
