#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

#include "preferences/ColorRGB.h"

// The settings of the examination screen: screen size and units, language, sounds, text
// size, report title, slider ranges, the 36 colour components of the three colour modes and
// the two colour tables. Everything starts empty, as the window's members do; the start-up
// fills it from the preference files or from the defaults.
struct Preferencias {
  static constexpr int kUltColorNormalMax = 44;  // 45 palette colours, then the 3 of Color0
  static constexpr int kFilasNormal = 48;
  static constexpr int kUltColorSynMax = 31;
  static constexpr int kMaxBinaural = 51;
  static constexpr int kFilasDesliza = 10;
  static constexpr int kRangosUsados = 6;  // screen size, beats, beat step, beep ms, high Hz, low Hz

  float AnchoPantalla = 0;
  float AltoPantalla = 0;
  bool Pulgadas = false;
  qint16 NIdioma = 0;
  float FactorHV = 0;
  qint16 PulsosMetro = 0;
  qint16 VariacionPulsos = 0;
  float DuracionPitido = 0;
  qint16 SonidoAlto = 0;
  qint16 SonidoBajo = 0;
  float ConstantePrefe = 0;
  float TamTexto = 0;
  qint16 TamTextoEntero = 0;
  qint16 ReservaPrefe = 0;
  QByteArray TituloInforme;
  std::array<qint16, kFilasDesliza> MinDesliza{};
  std::array<qint16, kFilasDesliza> MaxDesliza{};
  bool PitidoCampo = false;
  bool SinDibujar = false;
  bool ModoAnaglifo = false;

  // The texts of the boxes Prefe(0) to Prefe(39): 0 and 1 the screen width and height,
  // 2 and 3 unused, 4 to 39 the colour components (three per colour, R, G, B).
  std::array<QByteArray, 40> Prefe;

  // Rows 0 to UltColorNormal the normal palette, the three rows after it the first three
  // colours of Color0.
  std::array<ColorRGB, kFilasNormal> ColoresNormal{};
  qint16 UltColorNormal = 0;
  std::array<ColorRGB, kUltColorSynMax + 1> ColoresSyn{};
  std::array<QByteArray, kUltColorSynMax + 1> NombresSyn;
  qint16 UltColorSyn = 0;

  // The metronome's two sounds and the binaural files (full path and list name, list order).
  std::array<QString, 2> SonidosMetro;
  QList<QString> FicherosBinaural;
  QList<QByteArray> NombresBinaural;

  // Screen size, units, language, sounds, text size, report title and the 36 colour
  // components; the slider ranges and the colour tables are left as they are.
  void PonPreferenciasDefecto();
  void PonRangosDefecto();
  void PonPaletaDefecto();
  void PonSyntonicDefecto();
  // The three palette rows after UltColorNormal as the installed Color0 holds them (the
  // default subtractive anaglyph colours), for when Color0 cannot be read.
  void PonColor0Defecto();

  // A colour of three boxes from box `primera` on, the box texts taken as whole numbers;
  // false when a text is not a 16-bit number.
  bool ColorDeCajas(int primera, ColorRGB& c) const;
  void PonColorEnCajas(int primera, const ColorRGB& c);
};
