/*
 * Builds the slider titles of the colour modes and components from the frame captions passed in.
 * The first four titles name the anaglyph colour groups, and the rest name each component box from
 * 4 to 30.
 */
#include "preferences/NombresColor.h"

void NombresColor::NombraComponentes(const Rotulos& r) {
  static const char* const kSep = " - ";
  static const char* const kComponente[3] = {" - R", " - G", " - B"};
  NombresModo = {r.OptAnaSustractivo, r.OptAnaAditivo, r.OptColorNormal};

  // Titles 0 to 2 head the anaglyph groups, and title 3 is left empty.
  NombresComponente[0] = r.Frame6Fondo + " - R+G+B";
  NombresComponente[1] = r.Frame6Rojo + " - G+B";
  NombresComponente[2] = r.Frame6Verde + " - G+B";
  NombresComponente[3].clear();

  // Both anaglyph kinds take the subtractive frames' captions, which carry the same texts.
  const QByteArray anaglifo[3] = {r.Frame6Fondo, r.Frame6Rojo, r.Frame6Verde};
  // Boxes 4 to 30 hold nine colours of three boxes each. Colour 7, for example, has modo 7 / 3 =
  // 2, which is the normal mode, and marco FrmColNor[1]. Its titles go to boxes 4 + 21 = 25 to 27,
  // ending in " - R", " - G" and " - B".
  for (int color = 0; color < 9; ++color) {
    const int modo = color / 3;
    const QByteArray& marco = modo < 2 ? anaglifo[color % 3] : r.FrmColNor[color % 3];
    for (int c = 0; c < 3; ++c)
      NombresComponente[4 + 3 * color + c] = NombresModo[modo] + kSep + marco + kComponente[c];
  }
}
