#pragma once

#include <QByteArray>

#include "patients/RegistroPacientes.h"

// The patient chosen in the list, as it was when chosen: its register index, ID and name.
// Another program may change the register in between; the entry is found again by what
// it held, never by its index alone.
struct PacienteElegido {
  int Indice = 0;  // PacienteActual; 0 when none was chosen
  QByteArray ID;
  QByteArray Nombre;

  // The entry that still holds this ID and name (its own index first), 0 when none does.
  int Busca(const RegistroPacientes& r) const {
    if (Indice >= 1 && Indice <= r.NumPacientes && r.IDs.vista(Indice) == ID &&
        r.Nombres.vista(Indice) == Nombre)
      return Indice;
    for (int i = 1; i <= r.NumPacientes; ++i)
      if (r.IDs.vista(i) == ID && r.Nombres.vista(i) == Nombre) return i;
    return 0;
  }
};
