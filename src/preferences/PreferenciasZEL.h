#pragma once

#include <QByteArray>

#include "preferences/Preferencias.h"

// ZEL_Test's preferences: the values of the preference files, the code of Clave and the
// screen scale's button size. Screen size, units, language and the sound values are held in
// Valores alone; Comunes, the suite's shared settings, is written from them.
struct PreferenciasZEL {
  Preferencias Valores;
  QByteArray ClaveFichero;
  // The BAzul picture that sizes the menu buttons: 0 until the screen scale is computed.
  int TamBoton = 0;
};
