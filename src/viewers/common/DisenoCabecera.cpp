#include "viewers/common/DisenoCabecera.h"

#include <algorithm>

namespace DisenoCabecera {

Cabecera ColocaCabecera(double anchoVentana, double anchoChk) {
  Cabecera c;
  const double sobra = kLeftFrame2 + kAnchoFrame2 + kSeparacion + anchoChk + kMargen - anchoVentana;
  c.AnchoFrame2 = std::clamp(kAnchoFrame2 - std::max(0.0, sobra), kAnchoFrame2Minimo, kAnchoFrame2);
  c.LeftChk = kLeftFrame2 + c.AnchoFrame2 + kSeparacion;
  c.AnchoChk = std::clamp(anchoVentana - c.LeftChk - kMargen, std::min(anchoChk, kAnchoChk), kAnchoChk);
  return c;
}

}  // namespace DisenoCabecera
