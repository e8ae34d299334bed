#include "viewers/disparity/ResultadoDispar.h"

#include <cmath>

#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/LecturaResultado.h"

namespace {

constexpr int kMaxLineasTexto = 11;

}  // namespace

ResultadoDispar ResultadoDispar::Lee(LectorRegistro& r) {
  using namespace LecturaResultado;
  // Head: A and B are not used; C is the number of text lines.
  r.saltaTextos(2);
  const int n = Entero16(r.leeVista());
  SaltaTextoResultado(r, n, kMaxLineasTexto);
  r.saltaTextos(6);

  ResultadoDispar d;
  d.Distancia = Numeros::formatea(Entero16(r.leeVista()), "0");
  r.saltaTextos(27);
  Simple(r);
  Simple(r);
  d.ValorH = r.leeEntero16();
  d.ValorV = r.leeEntero16();
  d.DisparH = Simple(r);
  d.DisparV = Simple(r);
  d.BaseH = std::abs(Simple(r));
  d.BaseV = std::abs(Simple(r));
  // A zero disparity has no base, whatever the file says.
  if (d.DisparH == 0) d.BaseH = 2;
  if (d.DisparV == 0) d.BaseV = 2;
  return d;
}

int ResultadoDispar::IndiceBase(float base) {
  const double i = std::nearbyint(static_cast<double>(base));
  if (!(i >= 0 && i <= 2)) return 2;
  return static_cast<int>(i);
}
