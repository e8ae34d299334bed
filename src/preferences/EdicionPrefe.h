#pragma once

#include <QByteArray>
#include <QList>
#include <array>

#include "preferences/Preferencias.h"

// What typing in the boxes Prefe(0) to Prefe(39) does to the preferences: the screen size
// taken from its two boxes, the Esc and Enter keys, the switch between centimetres and
// inches, and the colours of the nine swatches.
namespace EdicionPrefe {

constexpr int kTeclaEsc = 27;
constexpr int kTeclaIntro = 13;
constexpr int kMuestras = 9;

// A screen size typed into a box, with "." or "," as its decimal separator alike: a number above 0 and at
// most kTamanoMaximo (a kilometre in centimetres: nothing a screen measures, but every conversion and scale
// stays finite). Anything else leaves `valor` as it was and returns false.
constexpr double kTamanoMaximo = 100000;
bool TomaTamano(const QByteArray& texto, float& valor);

// A size box whose text was not taken: its index and the text refused.
struct Rechazo {
  int caja = 0;
  QByteArray texto;
};

// The redraw suspended, FactorHV 1 and the sizes taken from boxes 0 and 1; then both boxes
// show the size in force, in the machine's form, so that what the examiner sees is what a
// save writes. Returns the boxes whose text was refused (an emptied box is not: it only
// shows the size again). The caller then paints the swatches (ColoresMuestras), which ends
// the suspension.
QList<Rechazo> ActualizaPrefe(Preferencias& p);

// A colour of three boxes as the preview and the swatches draw it: a box that holds no
// whole number counts as 0, a negative one as 0 and one above 255 as 255.
int ColorDeCajas(const Preferencias& p, int primera);

// PFC(0) to PFC(8): subtractive back, red, green; additive back, red, green; normal back,
// text, frame.
std::array<int, kMuestras> ColoresMuestras(const Preferencias& p);

struct Tecla {
  bool tragada = false;     // the key does not reach the box
  bool recalcula = false;   // swatches, scale, menu layout and preview are to be redone
  QList<Rechazo> rechazos;  // Enter refused these size boxes
};

// A key typed into box k: Esc empties the box; Enter takes the size of box 0 or 1 when it
// holds one, runs ActualizaPrefe and asks for the scale, the layout and the preview anew.
Tecla PulsaTecla(Preferencias& p, int k, int tecla);

// The unit switch: both sizes converted to the other unit, each to the nearest whole number
// (halves to even), written back into boxes 0 and 1. A box without a size converts the value
// it had. The scale is not recomputed here.
void CambiaUnidad(Preferencias& p);

}  // namespace EdicionPrefe
