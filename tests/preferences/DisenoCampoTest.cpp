/*
 * Checks the preview of Campo that DisenoCampo draws: where the field sits in the window, which
 * colours each display mode picks, and the position, colour and count of every shape DibujaCampo
 * emits. The fixture sets the defaults, fixes '.' as the decimal separator, turns drawing on and
 * fills Entradas for a 1920 x 1080 window. dibuja runs DibujaCampo with the fixed-size measurer
 * mide, and deTipo picks the figures of one kind in the order they were emitted, which the tests
 * index into. Later tests change one preference at a time on that base.
 */
#include <gtest/gtest.h>

#include "platform/Numeros.h"
#include "preferences/ColorRGB.h"
#include "preferences/DisenoCampo.h"

using DisenoCampo::Campo;
using DisenoCampo::Entradas;
using Tipo = FiguraDibujo::Tipo;

namespace {

// A font of fixed cells: "5" 150 x 300 twips, "M" 240 wide, "J" 330 high, letters 100 + 10 per place.
QSizeF mide(const QByteArray& t) {
  if (t == "5") return {150, 300};
  if (t == "M") return {240, 300};
  if (t == "J") return {120, 330};
  // indexOf gives the letter's place in "ajmhe", so "a" is 100 wide and "e" is 140; any other text
  // gets -1 and so is 90 wide.
  return {100.0 + 10 * QByteArray("ajmhe").indexOf(t), 300};
}

class DisenoCampoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The separator is fixed before the defaults are set, so the same expectations hold whatever
    // the machine uses.
    Numeros::fijaSeparadorMaquina('.');
    p.PonPreferenciasDefecto();
    // The defaults leave SinDibujar set, and while it is set DibujaCampo returns false and draws
    // nothing.
    p.SinDibujar = false;
    // A 1920 x 1080 window (15 twips a pixel); FrmID at (40, 860) and a list 6575 wide give
    // Campo at (240, 2380), 6895 x 13340.
    en.anchoForm = 28800;
    en.altoForm = 16200;
    en.izquierdaFrmID = 40;
    en.arribaFrmID = 860;
    en.anchoListaID = 6575;
  }

  // Expects success, so every test that uses it also fails when DibujaCampo returns false.
  Campo dibuja() {
    Campo c;
    EXPECT_TRUE(DisenoCampo::DibujaCampo(p, en, mide, c));
    return c;
  }

  Preferencias p;
  Entradas en;
};

// Keeps the order of c.dibujo.figuras, so indices into the result follow the order in which shapes
// of that kind were emitted.
QList<FiguraDibujo> deTipo(const Campo& c, Tipo t) {
  QList<FiguraDibujo> r;
  for (const FiguraDibujo& f : c.dibujo.figuras)
    if (f.tipo == t) r << f;
  return r;
}

}  // namespace

TEST_F(DisenoCampoTest, LugarDeCampo) {
  // The field takes the height left below its top after a 480 margin: 16200 - 2380 - 480 = 13340,
  // which is the fixture's Campo.
  const DisenoCampo::Lugar l = DisenoCampo::ColocaCampo(40, 860, 6575, 16200);
  EXPECT_DOUBLE_EQ(l.izquierda, 240);
  EXPECT_DOUBLE_EQ(l.arriba, 2380);
  EXPECT_DOUBLE_EQ(l.ancho, 6895);
  EXPECT_DOUBLE_EQ(l.alto, 16200 - 2380 - 480);
}

TEST_F(DisenoCampoTest, ColoresDeCadaModo) {
  const int sus[3] = {ColorRGB::Compone(86, 86, 86), ColorRGB::Compone(180, 82, 82),
                      ColorRGB::Compone(70, 140, 140)};
  const int adi[3] = {ColorRGB::Compone(30, 30, 30), ColorRGB::Compone(140, 26, 26),
                      ColorRGB::Compone(0, 80, 80)};
  const int nor[3] = {ColorRGB::Compone(0, 0, 100), ColorRGB::Compone(240, 240, 180),
                      ColorRGB::Compone(180, 180, 255)};
  struct Caso {
    bool anaglifo, aditivo;
    const int* esperado;
    bool fusion;
  };
  // Whenever anaglyph mode is off the normal palette is used, whatever aditivo says; fusion is set
  // only in the additive anaglyph case.
  const Caso casos[] = {{false, false, nor, false},
                        {false, true, nor, false},
                        {true, true, adi, true},
                        {true, false, sus, false}};
  for (const Caso& c : casos) {
    p.ModoAnaglifo = c.anaglifo;
    const DisenoCampo::Colores col = DisenoCampo::ColoresCampo(p, c.aditivo);
    EXPECT_EQ(col.fondo, c.esperado[0]);
    EXPECT_EQ(col.texto, c.esperado[1]);
    EXPECT_EQ(col.marco, c.esperado[2]);
    EXPECT_EQ(col.fusion, c.fusion);
  }
}

TEST_F(DisenoCampoTest, CadaCoordenadaDeLaVistaPrevia) {
  const Campo c = dibuja();
  const double W = 6895, H = 13340;
  // Twips per millimetre on the default 102 x 57 cm screen: 28800 / 1020 ≈ 28.24 across and 16200
  // / 570 ≈ 28.42 down. The text scale is 18/7 of the horizontal one.
  const double tmx = 28800.0 / 1020, tmy = 16200.0 / 570;
  const double et = tmx * 18 / 7;
  EXPECT_DOUBLE_EQ(c.escala.EscalaTexto, et);
  EXPECT_EQ(c.dibujo.fuente, "Tahoma");
  EXPECT_DOUBLE_EQ(c.dibujo.puntos, 18);
  EXPECT_FALSE(c.dibujo.negrita);

  const auto rect = deTipo(c, Tipo::Rectangulo);
  ASSERT_EQ(rect.size(), 2);
  // Five digits 150 wide with a gap of et between them give the row width o. The row is centred
  // across, its top sits 300 above a sixth of the height, and its frame pads it by 120 across and
  // 80 down.
  const double o = 5 * 150 + 4 * et, x0 = (W - o) / 2, y0 = H / 6 - 300;
  EXPECT_DOUBLE_EQ(rect[0].x1, x0 - 120);
  EXPECT_DOUBLE_EQ(rect[0].y1, y0 - 80);
  EXPECT_DOUBLE_EQ(rect[0].x2, x0 + o + 120);
  EXPECT_DOUBLE_EQ(rect[0].y2, y0 + 300 + 80);
  // The letter row sits at a third of the height. Each of its cells takes the 240 width of "M",
  // and its frame's height uses 330, the height of "J".
  const double d = 5 * 240 + 4 * et, x1 = (W - d) / 2, y1 = H / 3 - 300;
  EXPECT_DOUBLE_EQ(rect[1].x1, x1 - 120);
  EXPECT_DOUBLE_EQ(rect[1].y1, y1 - 80);
  EXPECT_DOUBLE_EQ(rect[1].x2, x1 + d + 120);
  EXPECT_DOUBLE_EQ(rect[1].y2, y1 + 330 + 80);

  const auto textos = deTipo(c, Tipo::Texto);
  ASSERT_EQ(textos.size(), 10);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(textos[i].texto, QByteArray("85093").mid(i, 1));
    EXPECT_DOUBLE_EQ(textos[i].x1, x0 + i * (150 + et));
    EXPECT_DOUBLE_EQ(textos[i].y1, y0);
    const double cw = 100.0 + 10 * i;
    EXPECT_EQ(textos[5 + i].texto, QByteArray("ajmhe").mid(i, 1));
    // Each letter is centred in its 240-wide cell, so "a" (100 wide) starts at its cell's left +
    // 120 - 50.
    EXPECT_DOUBLE_EQ(textos[5 + i].x1, x1 + i * (240 + et) + 120 - cw / 2);
    EXPECT_DOUBLE_EQ(textos[5 + i].y1, y1);
  }

  const auto discos = deTipo(c, Tipo::Elipse);
  ASSERT_EQ(discos.size(), 2);
  EXPECT_DOUBLE_EQ(discos[0].x1, 0.25 * W);
  EXPECT_DOUBLE_EQ(discos[1].x1, 0.4 * W);
  for (const auto& f : discos) {
    EXPECT_DOUBLE_EQ(f.y1, 0.67 * H);
    EXPECT_DOUBLE_EQ(f.x2, 0.15 * W);
    EXPECT_DOUBLE_EQ(f.y2, 1.0);
    EXPECT_TRUE(f.relleno);
  }

  // The ruler: 20 cells of 282 twips fit in 6895; then the eight line controls.
  const auto lineas = deTipo(c, Tipo::Linea);
  // A ruler cell is 10 mm: 10 × 28800 / 1020 ≈ 282.4 twips, so 20 cells span about 5647.
  const double celda = 10 * tmx;
  ASSERT_EQ(c.celdas, 20);
  // Two rails, one tick at each of the 21 cell edges, then the eight strokes of the cross and the
  // arrows.
  ASSERT_EQ(lineas.size(), 2 + 21 + 8);
  const double izq = (W - 20 * celda) / 2, arriba = 0.85 * H, abajo = arriba + 10 * tmy;
  EXPECT_DOUBLE_EQ(lineas[0].x1, izq);
  EXPECT_DOUBLE_EQ(lineas[0].x2, izq + 20 * celda);
  EXPECT_DOUBLE_EQ(lineas[0].y1, arriba);
  EXPECT_DOUBLE_EQ(lineas[1].y1, abajo);
  for (int k = 0; k <= 20; ++k) {
    EXPECT_DOUBLE_EQ(lineas[2 + k].x1, izq + k * celda);
    EXPECT_DOUBLE_EQ(lineas[2 + k].y1, arriba);
    EXPECT_DOUBLE_EQ(lineas[2 + k].y2, abajo);
  }
  // The cross and the arrows scale with u, a tenth of the field's width, around a centre 70%
  // across and half-way down.
  const double u = W / 10, cx = 0.7 * W, cy = H / 2;
  const double esperadas[8][4] = {
      {cx - u, cy, cx + u, cy},
      {cx, cy - u, cx, cy + u},
      {cx - 1.5 * u, cy, cx - 4 * u, cy},
      {cx - 1.5 * u, cy, cx - 2.3 * u, cy - 0.4 * u},
      {cx - 1.5 * u, cy, cx - 2.3 * u, cy + 0.4 * u},
      {cx, cy + 1.5 * u, cx, cy + 4 * u},
      {cx, cy + 1.5 * u, cx - 0.4 * u, cy + 2.3 * u},
      {cx, cy + 1.5 * u, cx + 0.4 * u, cy + 2.3 * u},
  };
  for (int i = 0; i < 8; ++i) {
    const FiguraDibujo& f = lineas[23 + i];
    EXPECT_DOUBLE_EQ(f.x1, esperadas[i][0]) << i;
    EXPECT_DOUBLE_EQ(f.y1, esperadas[i][1]) << i;
    EXPECT_DOUBLE_EQ(f.x2, esperadas[i][2]) << i;
    EXPECT_DOUBLE_EQ(f.y2, esperadas[i][3]) << i;
  }
  for (const FiguraDibujo& f : c.dibujo.figuras)
    if (f.tipo != Tipo::Texto) {
      // Every shape but text is stroked at width 3.
      EXPECT_EQ(f.grosor, 3);
    }
}

// In anaglyph mode the digits, the first disc and the arrows take the red filter colour;
// the letters, frames, cross, second disc and ruler the green one.
TEST_F(DisenoCampoTest, FiltroDeCadaFiguraEnAnaglifo) {
  p.ModoAnaglifo = true;
  en.aditivo = true;
  const Campo c = dibuja();
  // These are the additive anaglyph text and frame colours from ColoresDeCadaModo.
  const int rojo = ColorRGB::Compone(140, 26, 26), verde = ColorRGB::Compone(0, 80, 80);
  EXPECT_EQ(c.dibujo.fondo, ColorRGB::Compone(30, 30, 30));
  const auto textos = deTipo(c, Tipo::Texto);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(textos[i].color, rojo);
  for (int i = 5; i < 10; ++i) EXPECT_EQ(textos[i].color, verde);
  for (const auto& f : deTipo(c, Tipo::Rectangulo)) EXPECT_EQ(f.color, verde);
  const auto discos = deTipo(c, Tipo::Elipse);
  EXPECT_EQ(discos[0].color, rojo);
  EXPECT_EQ(discos[1].color, verde);
  const auto lineas = deTipo(c, Tipo::Linea);
  // The last six lines are the two arrows, three strokes each; the rails, ticks and cross before
  // them are green.
  for (int i = 0; i < lineas.size() - 6; ++i) EXPECT_EQ(lineas[i].color, verde) << i;
  for (int i = lineas.size() - 6; i < lineas.size(); ++i) EXPECT_EQ(lineas[i].color, rojo) << i;
  for (const FiguraDibujo& f : c.dibujo.figuras) EXPECT_EQ(f.fusion, f.tipo != Tipo::Texto);

  // Normal mode: the letters take the text colour.
  p.ModoAnaglifo = false;
  const Campo n = dibuja();
  // Index 7 is the third letter, "m".
  EXPECT_EQ(deTipo(n, Tipo::Texto)[7].color, ColorRGB::Compone(240, 240, 180));
  for (const FiguraDibujo& f : n.dibujo.figuras) EXPECT_FALSE(f.fusion);
}

TEST_F(DisenoCampoTest, ReglaCentradaConLasCeldasQueCaben) {
  struct Caso {
    double anchoPantallaCm;
    int celdas;
  };
  // Campo is 6895 twips wide in a window of 28800: it spans 6895 / 28800 of the screen.
  const double fraccion = 6895.0 / 28800;
  // In each case the count is the largest multiple of five that fits. At 80 cm a cell is 360 twips
  // and 6895 / 360 ≈ 19.2 gives 15; at 20 cm a cell is 1440, only 4 fit, and none are drawn.
  const Caso casos[] = {{100, 20}, {80, 15}, {60, 10}, {30, 5}, {20, 0}};
  for (const Caso& k : casos) {
    p.AnchoPantalla = static_cast<float>(k.anchoPantallaCm);
    const Campo c = dibuja();
    EXPECT_EQ(c.celdas, k.celdas) << k.anchoPantallaCm << " cm, Campo " << fraccion * k.anchoPantallaCm
                                  << " cm";
    const auto lineas = deTipo(c, Tipo::Linea);
    ASSERT_EQ(lineas.size(), 2 + (k.celdas + 1) + 8);
    // 10 mm in twips: 28800 twips over the screen width in millimetres.
    const double celda = 10 * 28800 / (k.anchoPantallaCm * 10);
    EXPECT_NEAR(lineas[0].x1 + lineas[0].x2, 6895, 1e-6);  // centred
    EXPECT_NEAR(lineas[0].x2 - lineas[0].x1, k.celdas * celda, 1e-6);
  }
}

TEST_F(DisenoCampoTest, SinDibujarNoDibujaNadaYFactorHVVuelveAUno) {
  p.SinDibujar = true;
  Campo c;
  c.celdas = 99;
  // With SinDibujar set the call fails and leaves the Campo as it was, which celdas staying 99
  // shows.
  EXPECT_FALSE(DisenoCampo::DibujaCampo(p, en, mide, c));
  EXPECT_EQ(c.celdas, 99);
  p.SinDibujar = false;
  p.FactorHV = 2.5f;
  dibuja();
  // A successful draw sets FactorHV in the preferences back to 1.
  EXPECT_FLOAT_EQ(p.FactorHV, 1);
}

// Sizes of 0, a window too small for Campo, colour boxes without numbers: a drawing still comes.
TEST_F(DisenoCampoTest, ValoresSinSentidoNoRompenNada) {
  p.AnchoPantalla = 0;
  p.AltoPantalla = -5;
  p.Prefe[22] = "azul";
  p.Prefe[25] = "-1";
  Campo c = dibuja();
  EXPECT_EQ(c.dibujo.fondo, ColorRGB::Compone(0, 0, 100));
  // A zero width still gives a finite scale rather than a division by zero.
  EXPECT_TRUE(std::isfinite(c.escala.TwipsMmX));
  en.altoForm = 1000;
  c = dibuja();
  // With the window only 1000 high, the height is 1000 - 2380 - 480, below zero, yet figures still
  // come out.
  EXPECT_LT(c.lugar.alto, 0);
  EXPECT_FALSE(c.dibujo.figuras.isEmpty());
}
