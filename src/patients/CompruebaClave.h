#pragma once

#include <QByteArray>

#include "patients/RegistroDoctores.h"

// The check of a typed PIN against the administrator's, the master PIN and the doctors'
// (all binary, case counting; when several doctors share a PIN the last one wins).
struct ComprobacionClave {
  bool ClaveCorrecta = false;
  QByteArray CodigoDoctor;  // "" for the administrator and the master PIN
  QByteArray RotuloDoctor;  // caption of Tdoctor: "Admin." or "Dr. " & name
};

// A wrong PIN gives ClaveCorrecta false and leaves the caller's login as it was.
ComprobacionClave CompruebaClave(const QByteArray& tecleada, const RegistroDoctores& doctores,
                                 const QByteArray& claveMaestra);
