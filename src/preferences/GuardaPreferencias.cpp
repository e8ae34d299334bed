/*
 * Runs the preference writes in a fixed order and collects their results in an Informe. A Comunes
 * failure is only recorded, while a PrefeZELV or ColorZV failure stops GuardaTodo before the three
 * colour files.
 */
#include "preferences/GuardaPreferencias.h"

#include "preferences/ComunesPreferencias.h"
#include "preferences/FicherosPreferencias.h"

namespace GuardaPreferencias {

Informe GuardaTodo(const QString& dirPref, const Preferencias& p, const QByteArray& CodigoDoctor,
                   const QByteArray& Hoy) {
  Informe i;
  if (Resultado r = ComunesPreferencias::GrabaComunes(dirPref, p, CodigoDoctor); !r) i.fallos << r;
  i.fatal = FicherosPreferencias::GrabaPreferencias(dirPref, p, Hoy);
  if (!i.fatal) return i;
  // Each colour file is tried even when an earlier one failed.
  if (Resultado r = FicherosPreferencias::GrabaColorSyntonic(dirPref, p, Hoy); !r) i.fallos << r;
  if (Resultado r = FicherosPreferencias::GrabaColorNormal(dirPref, p, Hoy); !r) i.fallos << r;
  if (Resultado r = FicherosPreferencias::GrabaColor0(dirPref, p); !r) i.fallos << r;
  return i;
}

Informe GuardaAlSalir(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy) {
  Informe i;
  i.fatal = FicherosPreferencias::GrabaPreferencias(dirPref, p, Hoy);
  return i;
}

}  // namespace GuardaPreferencias
