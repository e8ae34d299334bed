#pragma once

#include <QByteArray>
#include <array>

// The slider titles of the colour modes and components, made from the captions of the
// colour frames as they read at the time of the call (so a language change renames them).
struct NombresColor {
  // The captions that the titles are made of.
  struct Rotulos {
    QByteArray Frame6Fondo;               // Frame6(3), the back colour of an anaglyph kind
    QByteArray Frame6Rojo;                // Frame6(1), the red filter colour
    QByteArray Frame6Verde;               // Frame6(5), the green filter colour
    std::array<QByteArray, 3> FrmColNor;  // FrmColNor(1) to (3): back, text, frame colour
    QByteArray OptAnaSustractivo;         // OptAna(1)
    QByteArray OptAnaAditivo;             // OptAna(0)
    QByteArray OptColorNormal;            // OptColor(0)
  };

  // 0 the subtractive kind, 1 the additive kind, 2 the normal mode.
  std::array<QByteArray, 3> NombresModo;
  // 0 to 2 the anaglyph colour groups (back, red, green), 3 empty, 4 to 30 the component of
  // the box of that number; boxes 31 to 39 have no title.
  std::array<QByteArray, 31> NombresComponente;

  void NombraComponentes(const Rotulos& r);
};
