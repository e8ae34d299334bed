#pragma once

// The row of frames at the top of a viewer's window, in twips: the workbook-name frame
// Frame2 and, to its right, the check box ChkSigno of Quintar and Solvane; under them the
// title Etiqueta. On a window too narrow for both at their design widths (1024 pixels),
// Frame2 gives up width, down to what its caption and name need, so that the check box and
// its caption stay inside the window; narrower still (800 pixels), the check box moves
// down to the title's row, at its right end, and the title ends before it.
namespace DisenoCabecera {

inline constexpr double kLeftFrame2 = 240 + 5 * 1020 + 420 + 2040;
inline constexpr double kAnchoFrame2 = 4800, kAnchoFrame2Minimo = 3840;
inline constexpr double kSeparacion = 240;    // between Frame2 and the check box
inline constexpr double kAnchoChk = 5400;     // the check box's design width
inline constexpr double kMargen = 240;        // before the window's right edge
inline constexpr double kMargenFrame2 = 180;  // of Label1 and Nombre inside Frame2
inline constexpr double kTopChk = 720;
inline constexpr double kLeftEtiqueta = 240, kTopEtiqueta = 1740, kAnchoEtiqueta = 12000, kAltoEtiqueta = 480;

struct Cabecera {
  double AnchoFrame2 = kAnchoFrame2;
  double LeftChk = kLeftFrame2 + kAnchoFrame2 + kSeparacion;
  double AnchoChk = kAnchoChk;
  double TopChk = kTopChk;
  double AnchoEtiqueta = kAnchoEtiqueta;
};

// `anchoChk` is what the check box needs for its caption, 0 for a viewer without it.
Cabecera ColocaCabecera(double anchoVentana, double anchoChk);

// The help picture stands at left 320, at the list's top, at its own size or, where that
// would leave the window, scaled down by this factor to fit inside it, its proportions kept.
inline constexpr double kLeftAyuda = 320;
double EscalaAyuda(double anchoVentana, double altoVentana, double topListado, double anchoImagen,
                   double altoImagen);

}  // namespace DisenoCabecera
