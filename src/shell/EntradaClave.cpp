/*
 * Collects the PIN one character at a time. Abre resets the entry, Teclea appends characters until
 * four are typed, and Retrocede removes the last one. Comprueba then sets the login in
 * PacienteYDoctor and rewrites Comunes with the doctor that is logged in.
 */
#include "shell/EntradaClave.h"

#include "patients/CompruebaClave.h"
#include "preferences/ComunesPreferencias.h"

void EntradaClave::Abre(bool destino) {
  ClaveTecleada.clear();
  DigitoClave = 0;
  DestinoClave = destino;
}

bool EntradaClave::EsCaracterClave(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 209 || c == 241;
}

EntradaClave::Paso EntradaClave::Teclea(unsigned char c) {
  // Once four characters are typed, further keys are refused until Abre starts a new entry.
  if (!EsCaracterClave(c) || completa()) return Paso::NoTomada;
  ClaveTecleada.append(static_cast<char>(c));
  ++DigitoClave;
  return completa() ? Paso::Completa : Paso::Siguiente;
}

void EntradaClave::Retrocede() {
  // A complete entry cannot be shortened; it waits for Comprueba or Abre.
  if (DigitoClave <= 0 || completa()) return;
  --DigitoClave;
  ClaveTecleada.chop(1);
}

EntradaClave::Comprobacion EntradaClave::Comprueba(const SuiteInstalada& suite, PacienteYDoctor& actual,
                                                   const Preferencias& p) const {
  const ComprobacionClave c = CompruebaClave(ClaveTecleada, suite.Doctores, suite.Instalacion.ClaveMaestra);
  actual.ClaveCorrecta = c.ClaveCorrecta;
  if (c.ClaveCorrecta) {
    actual.CodigoDoctor = c.CodigoDoctor;
    actual.RotuloDoctor = c.RotuloDoctor;
  }
  // The rewrite uses actual.CodigoDoctor, so after a wrong PIN it writes the previous login's
  // doctor.
  return {c.ClaveCorrecta, ComunesPreferencias::GrabaComunes(suite.Carpetas.DirPref, p, actual.CodigoDoctor)};
}
