#pragma once

#include <QByteArray>
#include <QList>

// What is drawn on a picture box, as a list of figures in twips, so that the logic can say
// what to draw without a drawing surface. The interface layer paints it into an image.
struct FiguraDibujo {
  enum class Tipo { Linea, Rectangulo, Elipse, Texto };

  Tipo tipo = Tipo::Linea;
  // Line and rectangle: the two corners. Ellipse: the centre (x1, y1), the radius x2 and the
  // aspect y2 (height over width, as the window system's circles take it). Text: its top left.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int color = 0;         // red + 256 x green + 65536 x blue
  bool fusion = false;   // merge pen: the colour is ORed onto what lies below
  bool relleno = false;  // rectangles and ellipses filled with their colour
  int grosor = 1;        // line width in pixels
  QByteArray texto;      // Windows-1252
};

struct Dibujo {
  int fondo = 0;  // the surface starts cleared to it
  QByteArray fuente;
  double puntos = 10;
  bool negrita = false;
  QList<FiguraDibujo> figuras;
};
