/*
 * Reads a result file's head in order, taking the line count from C through NumeroLineas. A read
 * error stops the reading and only clears Completa, keeping whatever items were already read.
 */
#include "patients/CabeceraResultado.h"

#include <cmath>
#include <limits>

#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"

int CabeceraResultado::NumeroLineas(const QByteArray& C) {
  const std::optional<double> v = Numeros::convierte(C);
  // A C that is not numeric, or is infinite or NaN, gives 0 lines; a C of "-3" gives 3.
  if (!v || !std::isfinite(*v)) return 0;
  const double n = std::abs(Numeros::redondea(*v));
  // No file holds more lines than this; reading stops at its end anyway.
  return n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(n);
}

CabeceraResultado CabeceraResultado::Lee(const QByteArray& datos) {
  CabeceraResultado c;
  LectorRegistro r(datos);
  try {
    c.A = r.leeTexto();
    c.B = r.leeTexto();
    c.C = r.leeTexto();
    c.N = NumeroLineas(c.C);
    for (int k = 0; k < c.N; ++k) c.TextoResultado.append(r.leeTexto());
  } catch (const ErrorRegistro&) {
    c.Completa = false;
  }
  return c;
}
