#pragma once

#include <array>

// The numbers of MuestraMenu: every place and size that the menu screen and the panels
// around it take from the window's size, in twips. The form measures what only it can
// (the caption of the first button once its font is set, the size of a slide) and applies
// the result; nothing here knows a widget.
namespace DisenoMenu {

struct Rect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Design sizes that the rules read and never change.
inline constexpr double kAnchoFrmID = 7215;
inline constexpr double kAltoBotones = 975;
inline constexpr double kAnchoBotones1 = 6765, kAnchoBotones2 = 3855, kAnchoBotones3 = 4860;
inline constexpr Rect kMensaje{0, 0, 4815, 1815};
inline constexpr Rect kConClave{0, 0, 2175, 495};
inline constexpr Rect kTeclado{0, 0, 2535, 3375};
inline constexpr Rect kCmdAyuda3{0, 0, 1095, 975};
inline constexpr Rect kTitulo{0, 0, 3735, 495};
inline constexpr Rect kCFecha{0, 0, 1935, 615};
inline constexpr Rect kPTexto{0, 0, 2295, 735};
inline constexpr Rect kPID{600, 240, 3315, 930};
inline constexpr Rect kNuevo{600, 1320, 3315, 930};
inline constexpr Rect kEntra{0, 0, 375, 375};
inline constexpr double kLeftTdoctor = 2175, kTopTdoctor = 2400;
// BAzul(0) and BAzul(1), whose sizes are the sizes of the menu buttons.
inline constexpr Rect kBAzul[2] = {{0, 0, 5880, 930}, {0, 0, 6750, 930}};
// The logo Escudo is square.
inline constexpr double kProporcionEscudo = 1.0;
// On a window too narrow for two columns of buttons at their design width (800 pixels
// once the screen scale is known) the buttons narrow, so that the columns keep this much
// free width, split as the design splits it, and never run out of the window or into
// each other.
inline constexpr double kLibreMinimo = 600;
// Between the window's bottom and the last row, should a low window need it.
inline constexpr double kMargenInferior = 120;

struct Entrada {
  double AnchoForm = 0;
  double AltoForm = 0;
  int TamBoton = 0;
  int ValorHSTexto = 18;
  // LbCmdA(0) sized to its caption in the font of TamanoLetra().
  double AnchoRotulo = 0;
  double AltoRotulo = 0;
  // The slide whose size places all slides (Ayuda(1)); zero when there is none.
  double AnchoAyuda = 0;
  double AltoAyuda = 0;
  // Tdoctor's height in its font: the rows start below it.
  double AltoDoctor = 0;
};

struct Disposicion {
  double AnchoForm = 0, AltoForm = 0;
  Rect FrmID;
  double LeftBotones1 = 0, LeftBotones2 = 0, LeftBotones3 = 0, TopBotones = 0;
  Rect Gestion;
  double TopFrmPrefe = 0, LeftFrmPrefe = 0;
  Rect FrmMenu;
  double TopFrmDesliza = 0, LeftFrmDesliza = 0;
  Rect FrmClave, Teclado, ConClave;
  double LeftLblClave = 0, TopLblClave = 0;
  Rect Escudo;
  Rect Mensaje;
  Rect Entra;
  double TopFrmSonidos = 0, LeftFrmSonidos = 0;
  double TopRotulos = 0;  // hints below the toolbars
  double LeftNuevoPaciente = 0, TopNuevoPaciente = 0;
  double LeftAyuda = 0, TopAyuda = 0;
  double TamLetra = 16;
  double LeftRotulo = 0, TopRotulo = 0;  // every LbCmdA(i) inside its button
  std::array<Rect, 10> CmdMenu{};
  Rect CmdAyuda3, Titulo, PTexto, CFecha;
  double TopTdoctor = kTopTdoctor;
};

// Font size of the menu captions: the text-size bar once the screen scale is known.
double TamanoLetra(int TamBoton, int valorHSTexto);

Disposicion MuestraMenu(const Entrada& e);

// The two columns of menu buttons as one rectangle.
Rect Rejilla(const Disposicion& d);

// Whether two rectangles share any area (touching edges do not).
bool SeSolapan(const Rect& a, const Rect& b);

// The logo's place in the menu, which depends on the window's size alone.
Rect Escudo(double AnchoForm, double AltoForm);

// A help slide's size on a window that large: its picture's, or, for a picture larger than
// the window less kMargenAyuda all round, the picture scaled down to fit, its proportions kept.
inline constexpr double kMargenAyuda = 120;
Rect TamanoAyuda(double anchoImagen, double altoImagen, double AnchoForm, double AltoForm);

// A hint centred under its button: toolbar left + button left + (button - hint) halved.
double CentraRotulo(double leftBarra, double leftBoton, double anchoBoton, double anchoRotulo);

// "Halved", "a third": the value rounded to whole twips first, then divided dropping the rest.
long long Divide(double valor, long long divisor);

}  // namespace DisenoMenu
