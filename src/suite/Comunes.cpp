/*
 * Reads and writes the shared settings file Comunes in the preferences folder. datos writes two
 * records, and one reader serves both the full read and the first-record read, depending on the
 * flag ambos.
 */
#include "suite/Comunes.h"

#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"

namespace {

// A size text that cannot be read as a decimal gives 0.
double tamanoDeTexto(const QByteArray& t) { return Numeros::leeDecimal(t).value_or(0); }

Resultado lee(const QString& dirPref, Comunes& c, bool ambos) {
  const QString ruta = dirPref + "Comunes";
  QByteArray datos;
  if (Resultado r = Ficheros::lee(ruta, datos); !r) return r;
  try {
    LectorRegistro r(datos);
    // Reading into a copy leaves c untouched on failure; with ambos false, the second-record
    // fields keep c's values.
    Comunes n = c;
    n.AnchoPantalla = tamanoDeTexto(r.leeTexto());
    n.AltoPantalla = tamanoDeTexto(r.leeTexto());
    if (ambos)
      n.Pulgadas = r.leeLogico();
    else
      r.leeTexto();  // the viewers read this item whatever its kind, and do not use it
    n.NIdioma = r.leeEntero16();
    n.CodigoDoctor = r.leeTexto();
    if (ambos) {
      // An unreadable factor gives 1.0.
      n.FactorHV = Numeros::leeDecimal(r.leeTexto()).value_or(1.0);
      n.PulsosMetro = r.leeEntero16();
      n.VariacionPulsos = r.leeEntero16();
      // The beep duration is read as a number and narrowed to float.
      n.DuracionPitido = static_cast<float>(r.leeNumero());
      n.SonidoAlto = r.leeEntero16();
      n.SonidoBajo = r.leeEntero16();
    }
    c = n;
  } catch (const ErrorRegistro& e) {
    // A record error is reported with the file path in front of its message.
    return Resultado::Error(CodigoError::FormatoIncorrecto, QStringLiteral("%1: %2").arg(ruta, e.mensaje()));
  }
  return Resultado::Bien();
}

}  // namespace

QByteArray Comunes::datos() const {
  EscritorRegistro e;
  // The sizes and FactorHV are written as texts with aTextoMaquina, which the reader turns back
  // with leeDecimal; the beep duration is written as a number.
  e.texto(Numeros::aTextoMaquina(AnchoPantalla)).texto(Numeros::aTextoMaquina(AltoPantalla));
  e.logico(Pulgadas).entero(NIdioma).texto(CodigoDoctor).finRegistro();
  e.texto(Numeros::aTextoMaquina(FactorHV)).entero(PulsosMetro).entero(VariacionPulsos);
  e.numero(DuracionPitido).entero(SonidoAlto).entero(SonidoBajo).finRegistro();
  return e.datos();
}

Resultado Comunes::GrabaComunes(const QString& dirPref) const {
  return Ficheros::graba(dirPref + "Comunes", datos());
}
Resultado Comunes::LeeComunes(const QString& dirPref) { return lee(dirPref, *this, true); }
Resultado Comunes::LeePrimerRegistro(const QString& dirPref) { return lee(dirPref, *this, false); }
