/*
 * Writes and reads the two hand-over records with EscritorRegistro and LectorRegistro, saving each
 * through Ficheros::graba under dirPref plus the bare file name, so dirPref must end in a
 * separator. Enlace holds the ID, the result name and the reopen flag, plus a fixed second record
 * "T", "#FALSE#"; Programa holds the ID, an empty text and a flag.
 */
#include "launcher/FicherosEnlace.h"

#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"

namespace FicherosEnlace {

namespace {
QByteArray marca(bool b) { return b ? "#TRUE#" : "#FALSE#"; }
}  // namespace

Resultado GrabaEnlace(const QString& dirPref, const QByteArray& id, const QByteArray& resultado,
                      bool reabre) {
  EscritorRegistro e;
  e.texto(id).texto(resultado).texto(marca(reabre)).finRegistro();
  e.texto("T").texto("#FALSE#").finRegistro();
  return Ficheros::graba(dirPref + "Enlace", e.datos());
}

Resultado ReponeEnlace(const QString& dirPref) { return GrabaEnlace(dirPref, "0", "", false); }

Resultado GrabaPrograma(const QString& dirPref, const QByteArray& id, bool m) {
  EscritorRegistro e;
  e.texto(id).texto("").texto(marca(m)).finRegistro();
  return Ficheros::graba(dirPref + "Programa", e.datos());
}

QByteArray LeePrograma(const QString& dirPref) {
  QByteArray datos;
  if (!Ficheros::lee(dirPref + "Programa", datos)) return {};
  // Any record error from the reader ends in an empty ID, as a missing file does.
  try {
    LectorRegistro r(datos);
    const QByteArray id = r.leeTexto();
    r.leeTexto();
    // The flag is a text converted as a truth value: #TRUE#/#FALSE#, True/False or a number.
    const QByteArray t = r.leeTexto().trimmed().toUpper();
    bool verdad = t == "#TRUE#" || t == "TRUE";
    // Other texts go through Numeros::convierte: "1" hands back the ID, while "0" or text that
    // does not convert hands back nothing.
    if (!verdad && t != "#FALSE#" && t != "FALSE") verdad = Numeros::convierte(t).value_or(0) != 0;
    return verdad ? id : QByteArray();
  } catch (const ErrorRegistro&) {
    return {};
  }
}

}  // namespace FicherosEnlace
