/*
 * Writes the Clave and CUE files in the preferences folder as single records with
 * EscritorRegistro, and reads Clave back with LectorRegistro.
 */
#include "shell/FicherosClave.h"

#include "platform/Ficheros.h"
#include "suite/RegistroTexto.h"

namespace FicherosClave {

Resultado GrabaClave(const QString& dirPref, const QByteArray& ClaveFichero) {
  EscritorRegistro e;
  e.texto(ClaveFichero).finRegistro();
  return Ficheros::graba(dirPref + "Clave", e.datos());
}

Resultado LeeClave(const QString& dirPref, QByteArray& ClaveFichero) {
  QByteArray datos;
  // A file that cannot be read returns the error from Ficheros::lee unchanged, and ClaveFichero is
  // left as it was.
  if (Resultado r = Ficheros::lee(dirPref + "Clave", datos); !r) return r;
  try {
    ClaveFichero = LectorRegistro(datos).leeTexto();
  } catch (const ErrorRegistro& e) {
    // A record that cannot be parsed becomes FormatoIncorrecto, with the file path in front of the
    // reader's message.
    return Resultado::Error(CodigoError::FormatoIncorrecto, dirPref + "Clave: " + e.mensaje());
  }
  return Resultado::Bien();
}

Resultado GrabaCUE(const QString& dirPref) {
  EscritorRegistro e;
  e.entero(0).entero(0).finRegistro();
  return Ficheros::graba(dirPref + "CUE", e.datos());
}

}  // namespace FicherosClave
