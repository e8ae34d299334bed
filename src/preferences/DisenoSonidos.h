#pragma once

#include "window/DisenoMenu.h"

// The sounds frame FrmSonidos in twips: one row per sound value, its label Label4(i), its
// box Soni(i) and, for the beats and the two tones, the button that tries it out
// (CmdMetronomo, CmdAlto, CmdBajo). The binaural list Binaurales opens at the frame's place.
namespace DisenoSonidos {

using DisenoMenu::Rect;

inline constexpr int kFilas = 5;

Rect Etiqueta(int i);
Rect Caja(int i);
// Rows 0, 3 and 4.
Rect Boton(int i);

}  // namespace DisenoSonidos
