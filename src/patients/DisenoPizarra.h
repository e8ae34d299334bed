#pragma once

// The numbers inside the report board Pizarra and on its printed page: places in twips on
// the board, and in the printer's user units (60 across, 80 down). The board's own place
// on the window is the screen's layout.
namespace DisenoPizarra {

struct Punto {
  double X = 0, Y = 0;
  friend bool operator==(const Punto&, const Punto&) = default;
};

inline constexpr double kLineasAlto = 68;  // the board's height in line units

// A board too low for its lines one unit apart is drawn with smaller letters, down to
// this size; lower still (a window of 800 pixels) the drawing keeps units of one line of
// that size and is taller than the board, which then scrolls.
inline constexpr double kPuntosMinimos = 6;
double AltoDibujo(double altoPizarra, double altoLineaMinima);

// The page button on the board, at its top right.
Punto CmdPagina(double anchoPizarra);
// Texts on the board: the title, the header and the k-th line of the page (from 0).
double Unidad(double altoPizarra);
Punto Titulo(double unidad);
Punto Cabecera(double unidad);
Punto Linea(int k, double unidad);

// The printed page, in user units.
inline constexpr double kAnchoEscala = 60, kAltoEscala = 80;
// The title centred: 30 minus half its printed width, the width rounded to whole units and
// the result rounded again (halves to even).
double XTitulo(double anchoTitulo);
inline constexpr double kYTitulo = 5;
inline constexpr Punto kID{45, 10}, kPrograma{28, 10}, kFecha{45, 11}, kPagina{55, 4};
Punto LineaImpresa(int k);

}  // namespace DisenoPizarra
