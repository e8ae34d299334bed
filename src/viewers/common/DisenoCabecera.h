#pragma once

// The row of frames at the top of a viewer's window, in twips: the workbook-name frame
// Frame2 and, to its right, the check box ChkSigno of Quintar and Solvane. On a window too
// narrow for both at their design widths (1024 pixels), Frame2 gives up width, down to what
// its caption and name need, so that the check box and its caption stay inside the window.
namespace DisenoCabecera {

inline constexpr double kLeftFrame2 = 240 + 5 * 1020 + 420 + 2040;
inline constexpr double kAnchoFrame2 = 4800, kAnchoFrame2Minimo = 3840;
inline constexpr double kSeparacion = 240;    // between Frame2 and the check box
inline constexpr double kAnchoChk = 5400;     // the check box's design width
inline constexpr double kMargen = 240;        // before the window's right edge
inline constexpr double kMargenFrame2 = 180;  // of Label1 and Nombre inside Frame2

struct Cabecera {
  double AnchoFrame2 = kAnchoFrame2;
  double LeftChk = kLeftFrame2 + kAnchoFrame2 + kSeparacion;
  double AnchoChk = kAnchoChk;
};

// `anchoChk` is what the check box needs for its caption.
Cabecera ColocaCabecera(double anchoVentana, double anchoChk);

}  // namespace DisenoCabecera
