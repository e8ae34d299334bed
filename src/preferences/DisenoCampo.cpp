/*
 * Builds the examination-screen preview as a list of figures in twips of the window. ColocaCampo
 * places the box from FrmID's position, and ColoresCampo takes the three colours from the active
 * mode's block of boxes. DibujaCampo then lays the digit and letter rows, the discs, the ruler and
 * the cross into a fresh Campo through a Trazo. It sets FactorHV in the preferences as it goes.
 */
#include "preferences/DisenoCampo.h"

#include "preferences/EdicionPrefe.h"

namespace DisenoCampo {

namespace {

// Appends figures to one Dibujo in call order, so each later figure lies over the earlier ones;
// lines, rectangles and discs all carry the merge flag given at construction and the width
// kGrosor.
class Trazo {
 public:
  Trazo(Dibujo& d, bool fusion) : d_(d), fusion_(fusion) {}

  void linea(double x1, double y1, double x2, double y2, int color) {
    anade(FiguraDibujo::Tipo::Linea, x1, y1, x2, y2, color, false);
  }
  void rectangulo(double x1, double y1, double x2, double y2, int color) {
    anade(FiguraDibujo::Tipo::Rectangulo, x1, y1, x2, y2, color, false);
  }
  // For a disc the second pair holds the radius and the height factor rather than a corner, and
  // the figure is filled.
  void disco(double cx, double cy, double radio, double aspecto, int color) {
    anade(FiguraDibujo::Tipo::Elipse, cx, cy, radio, aspecto, color, true);
  }
  // Text is drawn plainly, never merged.
  void texto(double x, double y, const QByteArray& t, int color) {
    FiguraDibujo f;
    f.tipo = FiguraDibujo::Tipo::Texto;
    f.x1 = x;
    f.y1 = y;
    f.color = color;
    f.texto = t;
    d_.figuras.append(f);
  }

 private:
  void anade(FiguraDibujo::Tipo tipo, double x1, double y1, double x2, double y2, int color, bool relleno) {
    FiguraDibujo f;
    f.tipo = tipo;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.color = color;
    f.fusion = fusion_;
    f.relleno = relleno;
    f.grosor = kGrosor;
    d_.figuras.append(f);
  }

  // A reference, so the Dibujo must outlive the Trazo.
  Dibujo& d_;
  bool fusion_;
};

}  // namespace

Lugar ColocaCampo(double izquierdaFrmID, double arribaFrmID, double anchoListaID, double altoVentana) {
  Lugar l;
  l.izquierda = izquierdaFrmID + 200;
  l.arriba = arribaFrmID + 1520;
  l.ancho = anchoListaID + 320;
  // Example: FrmID at 0,0, list 6615, window 9000 high gives 200, 1520, 6935 wide and 7000 high,
  // ending 480 above the window's bottom.
  l.alto = altoVentana - l.arriba - 480;
  return l;
}

Colores ColoresCampo(const Preferencias& p, bool aditivo) {
  // Each mode uses three consecutive blocks of three boxes; additive anaglyph, for instance, gives
  // fondo 13, texto 16, marco 19.
  const int primera = !p.ModoAnaglifo ? 22 : (aditivo ? 13 : 4);
  Colores c;
  c.fondo = EdicionPrefe::ColorDeCajas(p, primera);
  c.texto = EdicionPrefe::ColorDeCajas(p, primera + 3);
  c.marco = EdicionPrefe::ColorDeCajas(p, primera + 6);
  c.fusion = p.ModoAnaglifo && aditivo;
  return c;
}

bool DibujaCampo(Preferencias& p, const Entradas& en, const MideTexto& mide, Campo& campo) {
  // Returns without touching campo.
  if (p.SinDibujar) return false;
  // Built locally and copied out only at the end, so campo keeps its old content until the drawing
  // is complete.
  Campo c;
  c.lugar = ColocaCampo(en.izquierdaFrmID, en.arribaFrmID, en.anchoListaID, en.altoForm);
  const double W = c.lugar.ancho;
  const double H = c.lugar.alto;
  c.colores = ColoresCampo(p, en.aditivo);
  c.escala = EscalaPantalla::CalculaEscala(en.anchoForm, en.altoForm, p);
  const EscalaPantalla& e = c.escala;
  const Colores& col = c.colores;

  Dibujo& d = c.dibujo;
  d.fondo = col.fondo;
  d.fuente = "Tahoma";
  d.puntos = p.TamTexto;
  d.negrita = false;
  Trazo t(d, col.fusion);

  // Digit row in its frame.
  const QSizeF cinco = mide("5");
  const double fw = cinco.width(), fh = cinco.height();
  const QByteArray cifras = "85093";
  // Five digit widths plus four gaps; with fw 120 and EscalaTexto 60 this is 840, and W 7000 puts
  // x0 at 3080.
  const double o = 5 * fw + 4 * e.EscalaTexto;
  const double x0 = (W - o) / 2;
  const double y0 = H / 6 - fh;
  // The frame reaches 120 beyond the row's sides and 80 above and below it.
  t.rectangulo(x0 - 120, y0 - 80, x0 + o + 120, y0 + fh + 80, col.marco);
  for (int i = 0; i < 5; ++i) t.texto(x0 + i * (fw + e.EscalaTexto), y0, cifras.mid(i, 1), col.texto);

  // Letter row, each letter centred in a cell as wide as "M".
  const double mw = mide("M").width();
  const double jh = mide("J").height();
  // In anaglyph mode the letters take the frame's colour instead of the text colour.
  const int colorLetras = p.ModoAnaglifo ? col.marco : col.texto;
  const QByteArray letras = "ajmhe";
  const double dl = 5 * mw + 4 * e.EscalaTexto;
  const double x1 = (W - dl) / 2;
  const double y1 = H / 3 - fh;
  t.rectangulo(x1 - 120, y1 - 80, x1 + dl + 120, y1 + jh + 80, col.marco);
  for (int j = 0; j < 5; ++j) {
    const QByteArray letra = letras.mid(j, 1);
    const double cw = mide(letra).width();
    // Centring within the cell: with mw 180 and a letter 60 wide, the letter starts 60 into its
    // cell.
    t.texto(x1 + j * (mw + e.EscalaTexto) + mw / 2 - cw / 2, y1, letra, colorLetras);
  }

  // Discs: the second covers the first where they overlap, or adds to it when merged.
  p.FactorHV = 1.0f;
  const double radio = 0.15 * W;
  t.disco(0.25 * W, 0.67 * H, radio, p.FactorHV, col.texto);
  // The second centre is 0.15 W to the right, equal to the radius, so the discs overlap.
  t.disco(0.4 * W, 0.67 * H, radio, p.FactorHV, col.marco);

  // Ruler of 1 cm cells, centred; as many as fit of 20, 15, 10, 5.
  const double celda = 10 * e.TwipsMmX;
  int n = 20;
  while (n > 0 && (W - n * celda) / 2 < 0) n -= 5;
  const double izquierda = (W - n * celda) / 2;
  const double arriba = 0.85 * H;
  const double abajo = arriba + 10 * e.TwipsMmY;
  t.linea(izquierda, arriba, izquierda + n * celda, arriba, col.marco);
  t.linea(izquierda, abajo, izquierda + n * celda, abajo, col.marco);
  // n + 1 ticks bound the n cells.
  for (int k = 0; k <= n; ++k)
    t.linea(izquierda + k * celda, arriba, izquierda + k * celda, abajo, col.marco);
  c.celdas = n;

  // The line controls lie over everything drawn on the box: the cross, then the arrows.
  const double u = W / 10;
  const double cx = 0.7 * W, cy = H / 2;
  t.linea(cx - u, cy, cx + u, cy, col.marco);
  t.linea(cx, cy - u, cx, cy + u, col.marco);
  t.linea(cx - 1.5 * u, cy, cx - 4 * u, cy, col.texto);
  // The heads sit at the inner end, 1.5 u from the centre, so both arrows point at the cross.
  t.linea(cx - 1.5 * u, cy, cx - 2.3 * u, cy - 0.4 * u, col.texto);
  t.linea(cx - 1.5 * u, cy, cx - 2.3 * u, cy + 0.4 * u, col.texto);
  t.linea(cx, cy + 1.5 * u, cx, cy + 4 * u, col.texto);
  t.linea(cx, cy + 1.5 * u, cx - 0.4 * u, cy + 2.3 * u, col.texto);
  t.linea(cx, cy + 1.5 * u, cx + 0.4 * u, cy + 2.3 * u, col.texto);

  campo = c;
  return true;
}

}  // namespace DisenoCampo
