/*
 * Fills the screen settings with their defaults: the general values, the slider ranges, the normal
 * palette, the Syntonic table and the Color0 rows. It also moves colours between the box texts
 * Prefe and ColorRGB values. Each default routine is independent of the others, so a caller can
 * restore one part without touching the rest. Box texts are read back as whole numbers with halves
 * rounded to even.
 */
#include "preferences/Preferencias.h"

#include <cmath>
#include <optional>

#include "platform/Numeros.h"

namespace {

// R, G, B of the boxes 4 to 39, three per colour.
constexpr ColorRGB kComponentesDefecto[12] = {
    {86, 86, 86},  {180, 82, 82},   {70, 140, 140},   // subtractive back, red filter, green filter
    {30, 30, 30},  {140, 26, 26},   {0, 80, 80},      // additive back, red filter, green filter
    {0, 0, 100},   {240, 240, 180}, {180, 180, 255},  // normal back, text, frame
    {180, 10, 40}, {255, 255, 102}, {0, 204, 102},    // Syntonic back, text, frame
};

// One row per used slider, holding its minimum and maximum. The rows follow the order of
// kRangosUsados in the header: screen size, beats, beat step, beep ms, high Hz and low Hz.
constexpr qint16 kRangos[Preferencias::kRangosUsados][2] = {{10, 5000}, {10, 240},  {1, 100},
                                                            {1, 1000},  {10, 3000}, {10, 3000}};

// The 45 colours of the default normal palette, rows 0 to kUltColorNormalMax.
constexpr ColorRGB kPaleta[Preferencias::kUltColorNormalMax + 1] = {
    {255, 255, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 192}, {192, 255, 192}, {192, 255, 255},
    {192, 192, 255}, {255, 192, 255}, {224, 224, 224}, {255, 128, 128}, {255, 192, 128}, {255, 255, 128},
    {128, 255, 128}, {128, 255, 255}, {128, 128, 255}, {255, 128, 255}, {208, 208, 208}, {255, 0, 0},
    {255, 128, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255},
    {128, 128, 128}, {192, 0, 0},     {192, 64, 0},    {192, 192, 0},   {0, 192, 0},     {0, 192, 192},
    {0, 0, 192},     {192, 0, 192},   {64, 64, 64},    {128, 0, 0},     {128, 64, 0},    {128, 128, 0},
    {0, 128, 0},     {0, 128, 128},   {0, 0, 128},     {128, 0, 128},   {0, 0, 0},       {160, 160, 160},
    {96, 96, 96},    {176, 176, 176}, {192, 192, 192},
};

// A row of the default Syntonic table: its name and its colour.
struct FilaSyntonic {
  const char* nombre;
  ColorRGB color;
};

// Names are case-sensitive; "w" and "N" occur twice.
constexpr FilaSyntonic kSyntonic[Preferencias::kUltColorSynMax + 1] = {
    {"a", {255, 0, 0}},    {"d", {255, 204, 0}},  {"q", {255, 255, 102}}, {"p", {0, 153, 204}},
    {"w", {124, 51, 153}}, {"u", {0, 0, 204}},    {"D", {153, 204, 255}}, {"S", {255, 255, 0}},
    {"N", {204, 0, 204}},  {"l", {102, 0, 204}},  {"m", {102, 255, 51}},  {"aw", {180, 10, 40}},
    {"ad", {255, 15, 0}},  {"aq", {255, 65, 9}},  {"mq", {0, 204, 0}},    {"md", {0, 255, 0}},
    {"mu", {51, 153, 51}}, {"mp", {0, 204, 102}}, {"pu", {0, 0, 255}},    {"uw", {51, 51, 255}},
    {"pw", {44, 0, 140}},  {"w", {188, 0, 255}},  {"N", {255, 255, 255}}, {"", {227, 227, 227}},
    {"", {199, 199, 199}}, {"", {171, 171, 171}}, {"", {143, 143, 143}},  {"", {115, 115, 115}},
    {"", {87, 87, 87}},    {"", {59, 59, 59}},    {"", {28, 28, 28}},     {"", {0, 0, 0}},
};

// A box text as a 16-bit whole number, by the machine's number rules, halves to even.
std::optional<qint16> enteroDeCaja(const QByteArray& texto) {
  // nearbyint uses the current rounding mode, which is to-nearest-even by default. So "2.5" gives
  // 2 and "3.5" gives 4, while "40000" falls outside 16 bits and gives nothing.
  const auto v = Numeros::leeDecimal(texto);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);
  if (r < -32768 || r > 32767) return std::nullopt;
  return static_cast<qint16>(r);
}

}  // namespace

// Leaves the slider ranges and both colour tables as they are. Boxes 0 and 1 are written from the
// screen size in the machine's number form.
void Preferencias::PonPreferenciasDefecto() {
  SinDibujar = true;
  AnchoPantalla = 102;
  AltoPantalla = 57;
  FactorHV = 1.0f;
  Prefe[0] = Numeros::aTextoMaquina(AnchoPantalla);
  Prefe[1] = Numeros::aTextoMaquina(AltoPantalla);
  ReservaPrefe = 0;
  ConstantePrefe = 14.33f;
  DuracionPitido = 50;
  PulsosMetro = 60;
  VariacionPulsos = 1;
  SonidoAlto = 900;
  SonidoBajo = 500;
  TamTextoEntero = 18;
  TamTexto = 18;
  // Colour i goes to boxes 4 + 3i to 6 + 3i. For example, i = 6, the normal back, lands in boxes
  // 22 to 24, and i = 9, the Syntonic back, lands in boxes 31 to 33.
  for (int i = 0; i < 12; ++i) PonColorEnCajas(4 + 3 * i, kComponentesDefecto[i]);
  NIdioma = 0;
  Pulgadas = false;
  PitidoCampo = true;
  TituloInforme = "ZEL Vision";
}

// Only the first kRangosUsados rows are set; rows beyond them keep their values.
void Preferencias::PonRangosDefecto() {
  for (int k = 0; k < kRangosUsados; ++k) {
    MinDesliza[k] = kRangos[k][0];
    MaxDesliza[k] = kRangos[k][1];
  }
}

// Also sets UltColorNormal to the last palette row, so the three Color0 rows start at row 45.
void Preferencias::PonPaletaDefecto() {
  for (int j = 0; j <= kUltColorNormalMax; ++j) ColoresNormal[j] = kPaleta[j];
  UltColorNormal = kUltColorNormalMax;
}

void Preferencias::PonSyntonicDefecto() {
  for (int j = 0; j <= kUltColorSynMax; ++j) {
    NombresSyn[j] = kSyntonic[j].nombre;
    ColoresSyn[j] = kSyntonic[j].color;
  }
  UltColorSyn = kUltColorSynMax;
}

// The three rows must lie inside ColoresNormal. With UltColorNormal 44 they are rows 45 to 47,
// which passes because 47 < 48. A larger or negative UltColorNormal leaves the table untouched.
void Preferencias::PonColor0Defecto() {
  const int primera = UltColorNormal + 1;
  if (primera < 0 || primera + 2 >= kFilasNormal) return;
  for (int i = 0; i < 3; ++i) ColoresNormal[primera + i] = kComponentesDefecto[i];
}

// Either all three boxes are taken or none is. On failure c stays unchanged. The values are not
// held to 0 to 255 here.
bool Preferencias::ColorDeCajas(int primera, ColorRGB& c) const {
  const auto r = enteroDeCaja(Prefe[primera]);
  const auto g = enteroDeCaja(Prefe[primera + 1]);
  const auto b = enteroDeCaja(Prefe[primera + 2]);
  if (!r || !g || !b) return false;
  c = {*r, *g, *b};
  return true;
}

// Writes the three components as plain decimal texts, R first.
void Preferencias::PonColorEnCajas(int primera, const ColorRGB& c) {
  Prefe[primera] = QByteArray::number(c.R);
  Prefe[primera + 1] = QByteArray::number(c.G);
  Prefe[primera + 2] = QByteArray::number(c.B);
}
