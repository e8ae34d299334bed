/*
 * Checks, writes and reads the installation settings as a file of three records: the three stored
 * PINs, then the doctor's code, PIN and name, then the patient's name. graba writes what datos
 * builds. lee reads the items in the same order, descrambles each one and checks the result with
 * compruebaValores. Only a complete, valid read replaces *this, so a bad file leaves the settings
 * as they were.
 */
#include "suite/AjustesInstalacion.h"

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

namespace {

// Exactly four bytes, each an ASCII letter, a digit or byte 209 or 241; "A1b2" passes, "12-4" and
// "ABC" fail.
bool esClave(const QByteArray& c) {
  if (c.size() != 4) return false;
  for (char ch : c) {
    const unsigned char u = static_cast<unsigned char>(ch);
    const bool letra = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == 209 || u == 241;
    if (!letra && !(u >= '0' && u <= '9')) return false;
  }
  return true;
}

// Exactly four ASCII digits; "0123" passes, "123" and "12a4" fail.
bool sonDigitos(const QByteArray& c) {
  if (c.size() != 4) return false;
  for (char ch : c)
    if (ch < '0' || ch > '9') return false;
  return true;
}

}  // namespace

QString AjustesInstalacion::ruta(const QString& raiz) { return raiz + "Instalacion"; }

Resultado AjustesInstalacion::compruebaValores() const {
  auto error = [](const QString& m) { return Resultado::Error(CodigoError::FormatoIncorrecto, m); };
  // Checks run in order and stop at the first failure, so the message names only the first fault.
  if (!sonDigitos(ClaveInicial))
    return error(Idioma::Elige("La clave inicial debe tener cuatro cifras.",
                               "The initial PIN must have four digits."));
  // An empty master PIN is allowed; a non-empty one must pass the same test as the other PINs.
  if (!ClaveMaestra.isEmpty() && !esClave(ClaveMaestra))
    return error(Idioma::Elige("La clave maestra debe tener cuatro letras o cifras, o quedar vacía.",
                               "The master PIN must have four letters or digits, or be empty."));
  if (!esClave(ClaveAdmin))
    return error(Idioma::Elige("La clave del administrador debe tener cuatro letras o cifras.",
                               "The administrator's PIN must have four letters or digits."));
  if (!esClave(ClaveDoctor))
    return error(Idioma::Elige("La clave del doctor debe tener cuatro letras o cifras.",
                               "The doctor's PIN must have four letters or digits."));
  // Of the names and codes only the doctor's code must be present; both names may be empty.
  if (CodigoDoctor.isEmpty())
    return error(Idioma::Elige("Falta el código del doctor.", "The doctor's code is missing."));
  return Resultado::Bien();
}

QByteArray AjustesInstalacion::datos() const {
  using namespace Cifrado;
  EscritorRegistro e;
  // An empty master PIN is written as an empty item instead of a block, which lee turns back into
  // an empty PIN.
  e.texto(EscondeClave(ClaveInicial))
      .texto(ClaveMaestra.isEmpty() ? QByteArray() : EscondeClave(ClaveMaestra))
      .texto(EscondeClave(ClaveAdmin))
      .finRegistro();
  e.texto(CifraTexto(CodigoDoctor))
      .texto(EscondeClave(ClaveDoctor))
      .texto(CifraTexto(NombreDoctor))
      .finRegistro();
  e.texto(CifraTexto(NombrePaciente)).finRegistro();
  return e.datos();
}

Resultado AjustesInstalacion::graba(const QString& raiz) const {
  return Ficheros::graba(ruta(raiz), datos());
}

Resultado AjustesInstalacion::lee(const QString& raiz) {
  using namespace Cifrado;
  QByteArray d;
  // A file that cannot be read returns that error unchanged.
  if (Resultado r = Ficheros::lee(ruta(raiz), d); !r) return r;
  try {
    LectorRegistro r(d);
    // Values go into a fresh object, so nothing in *this changes until every item has been read
    // and checked.
    AjustesInstalacion a;
    a.ClaveInicial = ExtraeClave(r.leeTexto());
    const QByteArray maestra = r.leeTexto();
    // An empty item means no master PIN, and ExtraeClave is not called for it.
    a.ClaveMaestra = maestra.isEmpty() ? QByteArray() : ExtraeClave(maestra);
    a.ClaveAdmin = ExtraeClave(r.leeTexto());
    a.CodigoDoctor = DescifraTexto(r.leeTexto());
    a.ClaveDoctor = ExtraeClave(r.leeTexto());
    a.NombreDoctor = DescifraTexto(r.leeTexto());
    a.NombrePaciente = DescifraTexto(r.leeTexto());
    // A value error is reported with the file path in front of its message.
    if (Resultado v = a.compruebaValores(); !v)
      return Resultado::Error(CodigoError::FormatoIncorrecto, ruta(raiz) + ": " + v.mensaje);
    *this = a;
  } catch (const ErrorRegistro& e) {
    // Record errors such as missing or malformed items also become FormatoIncorrecto with the
    // path.
    return Resultado::Error(CodigoError::FormatoIncorrecto, ruta(raiz) + ": " + e.mensaje());
  }
  return Resultado::Bien();
}
