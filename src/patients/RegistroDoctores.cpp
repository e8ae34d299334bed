/*
 * Loads and saves the doctor register. Reading takes a 16-bit count, the administrator's PIN and
 * then, for each doctor, a code, a PIN and a name, unscrambled into tables indexed from 1. Writing
 * scrambles them back in the same order. A damaged file leaves no doctors and no administrator
 * PIN, and returns an error naming the file.
 */
#include "patients/RegistroDoctores.h"

#include <QDir>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

RegistroDoctores::RegistroDoctores() {
  // Entry 0 is unused and doctors sit at 1 to kMaximoDoctores, so each table holds 101 entries.
  CodigosDoctor.resize(kMaximoDoctores + 1);
  ClavesDoctor.resize(kMaximoDoctores + 1);
  NombresDoctor.resize(kMaximoDoctores + 1);
}

Resultado RegistroDoctores::CargaDoctores(const QString& fichero) {
  QByteArray datos;
  if (Resultado r = Ficheros::lee(fichero, datos); !r) return r;
  try {
    LectorRegistro r(datos);
    const int n = r.leeEntero16();
    // The tables hold 100 doctors; a file that declares more (or a negative count) is damaged.
    if (n < 0 || n > kMaximoDoctores)
      throw ErrorRegistro(
          Idioma::Elige("número de doctores %1 fuera de 0 a %2", "number of doctors %1 outside 0 to %2")
              .arg(n)
              .arg(kMaximoDoctores));
    ClaveAdmin = Cifrado::ExtraeClave(r.leeTexto());
    for (int i = 1; i <= n; ++i) {
      CodigosDoctor[i] = Cifrado::DescifraTexto(r.leeTexto());
      ClavesDoctor[i] = Cifrado::ExtraeClave(r.leeTexto());
      NombresDoctor[i] = Cifrado::DescifraTexto(r.leeTexto());
    }
    // Set only after all n records are read; a failure midway goes to the catch, which sets it to
    // 0.
    NumDoctores = n;
  } catch (const ErrorRegistro& e) {
    NumDoctores = 0;
    ClaveAdmin.clear();
    return Resultado::Error(
        CodigoError::FormatoIncorrecto,
        Idioma::Elige("El registro de doctores %1 está dañado (%2).\nZEL Test no lo cambiará. Restaure el "
                      "fichero desde una copia de seguridad o pida ayuda al servicio técnico.",
                      "The register of doctors %1 is damaged (%2).\nZEL Test will not change it. Restore the "
                      "file from a backup or ask the technical service for help.")
            .arg(QDir::toNativeSeparators(fichero), e.mensaje()));
  }
  return Resultado::Bien();
}

QByteArray RegistroDoctores::datosFichero() const {
  EscritorRegistro e;
  // The first record holds the count and the administrator's PIN; each doctor then gets one record
  // of three texts, in the order CargaDoctores reads them.
  e.entero(NumDoctores).texto(Cifrado::EscondeClave(ClaveAdmin)).finRegistro();
  for (int i = 1; i <= NumDoctores; ++i)
    e.texto(Cifrado::CifraTexto(CodigosDoctor[i]))
        .texto(Cifrado::EscondeClave(ClavesDoctor[i]))
        .texto(Cifrado::CifraTexto(NombresDoctor[i]))
        .finRegistro();
  return e.datos();
}

Resultado RegistroDoctores::GrabaDoctores(const QString& fichero) const {
  return Ficheros::graba(fichero, datosFichero());
}
