#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "patients/RegistroCompartido.h"
#include "patients/ReglaID.h"
#include "platform/Resultado.h"

// The change of a patient's ID (the ID-change box): every result file of the old ID is
// renamed to the new one, then every register entry of the old ID takes the new ID and
// the register is rewritten in its current order. A new ID that is already registered
// first only gets the warning; once the examiner confirms it for that same ID, the two
// registrations merge: the entries that came from the old ID are removed and the entry
// already registered under the new ID remains, with its name, or with theirs when it had
// none. The register is rewritten only when every file has its new name; a failure leaves
// files and register as they were. What is about to be done is written down beside the
// register first (CambioPendiente), so that a change cut short by a kill or a power cut is
// finished or undone the next time the register is taken. No journal record is written.
struct CambioID {
  enum class Estado { SinCambio, Aviso, Cambiado, Fallo };

  Estado estado = Estado::SinCambio;
  QByteArray IDNuevo;  // the cleaned new ID
  int Renombrados = 0;
  Resultado error;

  // `fusionConfirmada` is the new ID whose warning the examiner has seen ("" for none).
  static CambioID CambiaID(RegistroCompartido& registro, const ReglaID& regla,
                           const QList<QString>& carpetasResultados, const QByteArray& idViejo,
                           const QByteArray& textoID2, const QByteArray& fusionConfirmada);
};
