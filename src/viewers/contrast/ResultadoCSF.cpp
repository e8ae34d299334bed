#include "viewers/contrast/ResultadoCSF.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/CitaTexto.h"
#include "platform/Idioma.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/LecturaResultado.h"

namespace {

// A sensitivity is a text read as a number with either decimal separator (one written on
// the other kind of machine keeps its value), kept in single precision.
float SensibilidadDe(const QByteArray& texto) {
  const auto v = Numeros::convierte(texto);
  if (!v)
    throw ErrorRegistro(
        Idioma::Elige("la sensibilidad \"%1\" no es un número", "the sensitivity \"%1\" is not a number")
            .arg(CitaTexto(texto)));
  if (!std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max())
    throw ErrorRegistro(Idioma::Elige("la sensibilidad %1 no cabe en precisión simple",
                                      "the sensitivity %1 does not fit single precision")
                            .arg(CitaTexto(texto)));
  return static_cast<float>(*v);
}

}  // namespace

ResultadoCSF ResultadoCSF::Lee(LectorRegistro& r) {
  using namespace LecturaResultado;
  ResultadoCSF d;
  // Head: A and B are not used; C is the number of text lines.
  r.saltaTextos(2);
  const int n = Entero16(r.leeVista());
  SaltaTextoResultado(r, n, kMaxLineasTexto);

  const int filas = r.leeEntero16();
  if (filas > kFrecuencias)
    throw ErrorRegistro(Idioma::Elige("%1 filas de sensibilidad, más de las %2 admitidas",
                                      "%1 rows of sensitivity, more than the %2 allowed")
                            .arg(filas)
                            .arg(kFrecuencias));
  for (int j = 1; j <= filas; ++j) {
    r.saltaTextos(3);
    d.Sensib[j] = SensibilidadDe(r.leeTexto());
  }

  // The grid block: |G1| items, G2 items, |G1| x G2 groups of three; all dropped. A
  // negative G1 says that the final value follows.
  const int g1 = r.leeEntero16();
  const int g2 = r.leeEntero16();
  if (g1 != 0) {
    const long long g = std::abs(g1);
    const long long columnas = g2 > 0 ? g2 : 0;
    r.saltaTextos(g);
    r.saltaTextos(columnas);
    r.saltaTextos(g * columnas * 3);
    if (g1 < 0) d.ValorFinal = QByteArray::number(Entero16(r.leeVista()));
  }
  return d;
}
