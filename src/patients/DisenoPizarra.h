#pragma once

// The numbers of the report board Pizarra and of its printed page: places in twips on the
// window and the board, and in the printer's user units (60 across, 80 down).
namespace DisenoPizarra {

struct Rect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Punto {
  double X = 0, Y = 0;
  friend bool operator==(const Punto&, const Punto&) = default;
};

inline constexpr double kAnchoPizarra = 8200;
inline constexpr double kLineasAlto = 68;  // the board's height in line units

// The board on the window: at the top of the header over the test list, 8440 twips from
// the window's right edge, down to 240 twips above its bottom.
Rect Pizarra(double anchoVentana, double altoVentana, double topLbl2);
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
