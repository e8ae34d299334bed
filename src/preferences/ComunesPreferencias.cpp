/*
 * Copies the shared values between the preferences and the Comunes record, in both directions.
 * Saving builds a record from the preferences and the doctor's code and writes it. Reading fills a
 * record and copies its values back, whether or not the read succeeded.
 */
#include "preferences/ComunesPreferencias.h"

#include "platform/Numeros.h"

namespace ComunesPreferencias {

namespace {

// Goes through the float's shortest text, so 0.1f is recorded as the double 0.1 rather than as its
// widened value 0.100000001490116.
double doble(float v) { return Numeros::aTextoFichero(v).toDouble(); }

}  // namespace

Comunes RegistroComunes(const Preferencias& p, const QByteArray& CodigoDoctor) {
  Comunes c;
  c.AnchoPantalla = doble(p.AnchoPantalla);
  c.AltoPantalla = doble(p.AltoPantalla);
  c.Pulgadas = p.Pulgadas;
  c.NIdioma = p.NIdioma;
  c.CodigoDoctor = CodigoDoctor;
  c.FactorHV = doble(p.FactorHV);
  c.PulsosMetro = p.PulsosMetro;
  c.VariacionPulsos = p.VariacionPulsos;
  c.DuracionPitido = p.DuracionPitido;
  c.SonidoAlto = p.SonidoAlto;
  c.SonidoBajo = p.SonidoBajo;
  return c;
}

Resultado GrabaComunes(const QString& dirPref, const Preferencias& p, const QByteArray& CodigoDoctor) {
  return RegistroComunes(p, CodigoDoctor).GrabaComunes(dirPref);
}

Resultado LeeComunes(const QString& dirPref, Preferencias& p) {
  // The record starts with the first-run values and changes only when read whole.
  Comunes c;
  // The values are copied even when the read fails, so the preferences take the record's first-run
  // values, and the failure is returned to the caller.
  Resultado r = c.LeeComunes(dirPref);
  p.AnchoPantalla = static_cast<float>(c.AnchoPantalla);
  p.AltoPantalla = static_cast<float>(c.AltoPantalla);
  p.Pulgadas = c.Pulgadas;
  p.NIdioma = static_cast<qint16>(c.NIdioma);
  p.FactorHV = static_cast<float>(c.FactorHV);
  p.PulsosMetro = static_cast<qint16>(c.PulsosMetro);
  p.VariacionPulsos = static_cast<qint16>(c.VariacionPulsos);
  p.DuracionPitido = c.DuracionPitido;
  p.SonidoAlto = static_cast<qint16>(c.SonidoAlto);
  p.SonidoBajo = static_cast<qint16>(c.SonidoBajo);
  return r;
}

}  // namespace ComunesPreferencias
