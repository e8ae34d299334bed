/*
 * Builds one journal record from today's date, the clock's hour and minute and the change fields,
 * and appends it to the journal file.
 */
#include "patients/DiarioCambios.h"

#include "platform/Ficheros.h"
#include "platform/Reloj.h"
#include "suite/RegistroTexto.h"

QByteArray DiarioCambios::registro() const {
  const QTime t = Reloj::ahora().time();
  // For example, 9:05 gives "09h05m": both parts are zero-padded to two digits.
  const QByteArray hora = QByteArray::number(t.hour()).rightJustified(2, '0') + 'h' +
                          QByteArray::number(t.minute()).rightJustified(2, '0') + 'm';
  EscritorRegistro e;
  e.texto(Hoy).texto(hora).entero(CambioTipo).entero(CambioIndice);
  e.texto(CambioDato1).texto(CambioDato2).texto(CambioDato3).finRegistro();
  return e.datos();
}

// Returns the append's Resultado, so a failed write reaches the caller.
Resultado DiarioCambios::GrabaCambio() const { return Ficheros::anade(FicheroCambios, registro()); }
