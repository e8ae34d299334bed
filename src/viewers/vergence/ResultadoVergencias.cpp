#include "viewers/vergence/ResultadoVergencias.h"

#include <cmath>
#include <limits>

#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/LecturaResultado.h"

namespace {

void leeValores(LectorRegistro& r, const Numeros::Separadores& s, ResultadoVergencias& d, int grupo) {
  d.Valor1[grupo] = ResultadoVergencias::Rdecimal(r.leeTexto(), s);
  d.Valor2[grupo] = ResultadoVergencias::Rdecimal(r.leeTexto(), s);
  d.Valor3[grupo] = ResultadoVergencias::Rdecimal(r.leeTexto(), s);
}

}  // namespace

QByteArray ResultadoVergencias::Rdecimal(const QByteArray& valor, const Numeros::Separadores& s) {
  const Numeros::ValorRdecimal v = Numeros::Rdecimal(valor, s);
  const float* f = std::get_if<float>(&v);
  // A number beyond single precision does not read as one either.
  if (!f || !std::isfinite(*f)) return "0";
  const float redondeado = static_cast<float>(Numeros::redondea(static_cast<double>(*f), 2));
  // -0 would be written with its sign.
  return Numeros::aTextoMaquina(redondeado == 0 ? 0.0f : redondeado);
}

ResultadoVergencias ResultadoVergencias::Lee(LectorRegistro& r, const Numeros::Separadores& s) {
  using namespace LecturaResultado;
  // Head: A and B are not used; then the number of text lines.
  r.saltaTextos(2);
  const int n = r.leeEntero16();
  const QList<QByteArray> lineas = TextoResultado(r, n, kMaxLineasTexto);
  for (int i = 0; i < 6; ++i) {
    if (i == 2)
      r.leeNumero();  // the only one of the six that must be a number
    else
      r.saltaTextos(1);
  }

  QByteArray distancia, signo;
  for (int i = 1; i <= 28; ++i) {
    const QByteArray t = r.leeTexto();
    if (i == 1) distancia = t;
    if (i == 22) signo = t;
  }

  ResultadoVergencias d;
  d.Valor1.fill("0");
  d.Valor2.fill("0");
  d.Valor3.fill("0");
  const bool nueva = !lineas.isEmpty() && lineas.first().size() > kLargoFormaAntigua;
  if (nueva) {
    r.leeLogico();  // ConHoriz
    r.leeLogico();  // ConVert
    for (int g = 0; g < 4; ++g) {
      for (int i = 0; i < 3; ++i) r.leeEntero16();  // marks
      leeValores(r, s, d, g);
      r.saltaTextos(3);
    }
  } else {
    leeValores(r, s, d, 0);
    leeValores(r, s, d, 1);
  }
  d.Distancia = Numeros::formatea(Entero16(distancia), "0");
  d.Signo = Entero16(signo);
  return d;
}
