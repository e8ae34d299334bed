/*
 * Matches a typed PIN first against the administrator's and the master PIN, then against each
 * doctor's, and fills in a ComprobacionClave.
 */
#include "patients/CompruebaClave.h"

ComprobacionClave CompruebaClave(const QByteArray& tecleada, const RegistroDoctores& d,
                                 const QByteArray& claveMaestra) {
  ComprobacionClave r;
  // An empty stored PIN (a damaged block) never matches.
  if (tecleada.isEmpty()) return r;
  // This check runs before the doctors', so a PIN shared with a doctor logs in as administrator.
  // An empty master PIN is skipped.
  if (tecleada == d.ClaveAdmin || (!claveMaestra.isEmpty() && tecleada == claveMaestra)) {
    r.ClaveCorrecta = true;
    r.RotuloDoctor = "Admin.";
    return r;
  }
  // Doctors are numbered from 1. The loop never breaks, so a later match overwrites the code and
  // caption of an earlier one.
  for (int i = 1; i <= d.NumDoctores; ++i) {
    if (tecleada != d.ClavesDoctor[i]) continue;
    r.ClaveCorrecta = true;
    r.CodigoDoctor = d.CodigosDoctor[i];
    r.RotuloDoctor = "Dr. " + d.NombresDoctor[i];
  }
  return r;
}
