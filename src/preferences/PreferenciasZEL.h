#pragma once

#include <QByteArray>

#include "preferences/Preferencias.h"
#include "suite/Comunes.h"

// ZEL_Test's preferences: the values of the preference files, the settings shared with the
// suite's other programs in Comunes, the code of Clave and the screen scale's button size.
// Screen size, units, language and the sound values stand in both Valores and Compartidos;
// the start-up and the PIN check keep them the same.
struct PreferenciasZEL {
  Preferencias Valores;
  Comunes Compartidos;
  QByteArray ClaveFichero;
  // The BAzul picture that sizes the menu buttons: 0 until the screen scale is computed.
  int TamBoton = 0;
};
