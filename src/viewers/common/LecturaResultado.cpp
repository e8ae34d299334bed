/*
 * Turns values read from result records into the types the viewers keep, and checks text-line
 * counts before lines are read or skipped; each failure is thrown as ErrorRegistro with its
 * message in the chosen language.
 */
#include "viewers/common/LecturaResultado.h"

#include <cmath>
#include <limits>

#include "platform/CitaTexto.h"
#include "platform/Idioma.h"
#include "platform/Numeros.h"
#include "suite/DecimalSimple.h"
#include "suite/RegistroTexto.h"

namespace LecturaResultado {

qint16 Entero16(QByteArrayView valor) {
  bool ok = false;
  const QByteArrayView limpio = valor.trimmed();
  double v = 0;
  if (const auto simple = DecimalSimple::Lee(limpio)) {
    v = *simple;
  } else if (v = limpio.toDouble(&ok); !ok) {
    const auto m = Numeros::convierte(valor.toByteArray());
    if (!m)
      throw ErrorRegistro(Idioma::Elige("\"%1\" no es un número", "\"%1\" is not a number")
                              .arg(CitaTexto(valor.toByteArray())));
    v = *m;
  }
  // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
  // becomes 2 and -3.5 becomes -4.
  v = std::nearbyint(v);
  // The range is tested after rounding, so 32767.4 passes as 32767 while 32767.5 rounds to 32768
  // and fails.
  if (!std::isfinite(v) || v < -32768 || v > 32767)
    throw ErrorRegistro(
        Idioma::Elige("%1 no cabe en un entero de 16 bits", "%1 does not fit a 16-bit integer")
            .arg(CitaTexto(valor.toByteArray())));
  return static_cast<qint16>(v);
}

float Simple(LectorRegistro& r) {
  const double v = r.leeNumero();
  if (std::abs(v) > std::numeric_limits<float>::max())
    throw ErrorRegistro(
        Idioma::Elige("%1 no cabe en precisión simple", "%1 does not fit single precision").arg(v));
  return static_cast<float>(v);
}

namespace {

void compruebaLineas(int n, int maximo) {
  if (n > maximo)
    throw ErrorRegistro(Idioma::Elige("%1 líneas de texto, más de las %2 admitidas",
                                      "%1 text lines, more than the %2 allowed")
                            .arg(n)
                            .arg(maximo));
}

}  // namespace

QList<QByteArray> TextoResultado(LectorRegistro& r, int n, int maximo) {
  compruebaLineas(n, maximo);
  QList<QByteArray> lineas;
  for (int i = 0; i < n; ++i) lineas.append(r.leeTexto());
  return lineas;
}

void SaltaTextoResultado(LectorRegistro& r, int n, int maximo) {
  compruebaLineas(n, maximo);
  if (n > 0) r.saltaTextos(n);
}

}  // namespace LecturaResultado
