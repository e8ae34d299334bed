#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Numeros.h"
#include "platform/Resultado.h"
#include "preferences/Preferencias.h"

// The preference files of the preferences folder: PrefeZELV (sizes, units, language, sounds,
// text size, report title, slider ranges), ColorZV (the 36 colour components), ColorNormal
// (the palette), ColorSyntonic (the named colours) and Color0 (the six anaglyph colours, an
// installed file). Each writer rewrites its file whole; each reader changes the preferences
// only when its file was read whole.
namespace FicherosPreferencias {

QByteArray DatosPrefeZELV(const Preferencias& p, const QByteArray& Hoy);
// Fails when a colour box does not hold a 16-bit number.
Resultado DatosColorZV(const Preferencias& p, QByteArray& datos);
QByteArray DatosColorNormal(const Preferencias& p, const QByteArray& Hoy);
QByteArray DatosColorSyntonic(const Preferencias& p, const QByteArray& Hoy);
Resultado DatosColor0(const Preferencias& p, QByteArray& datos);

// PrefeZELV, then ColorZV. PrefeZELV may already be rewritten when ColorZV fails.
Resultado GrabaPreferencias(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy);
// ColorZV alone, as GrabaPreferencias writes it after PrefeZELV.
Resultado GrabaColorZV(const QString& dirPref, const Preferencias& p);
Resultado GrabaColorNormal(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy);
Resultado GrabaColorSyntonic(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy);
Resultado GrabaColor0(const QString& dirPref, const Preferencias& p);

// Lines 2 and 3 of PrefeZELV as they stand in the file, converted in a step of their own.
struct ValoresPrefeZELV {
  QByteArray Linea2[6];
  QByteArray Linea3[4];
};

// Line 1 (sizes through Rdecimal), line 4 and the slider ranges into the preferences; lines
// 2 and 3 into `v`. A line-2 marker other than 0 is the older layout without range lines:
// the ranges are then the built-in ones.
Resultado LeePrefeZELV(const QString& dirPref, const Numeros::Separadores& s, Preferencias& p,
                       ValoresPrefeZELV& v);
// The sound values and the text size from lines 2 and 3.
Resultado AplicaValores(const ValoresPrefeZELV& v, Preferencias& p);

Resultado LeeColorZV(const QString& dirPref, Preferencias& p);
Resultado LeeColorSyntonic(const QString& dirPref, Preferencias& p);
Resultado LeeColorNormal(const QString& dirPref, Preferencias& p);
// Lines 1 to 3 into the three palette rows after UltColorNormal.
Resultado LeeColor0(const QString& dirPref, Preferencias& p);

}  // namespace FicherosPreferencias
