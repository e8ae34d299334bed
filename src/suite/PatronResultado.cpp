#include "suite/PatronResultado.h"

std::optional<PatronResultado> PatronResultado::separa(const QByteArray& nombre) {
  const qsizetype p = nombre.indexOf('(');
  if (p < 0) return std::nullopt;
  PatronResultado r;
  r.ID = nombre.left(p);
  // mid() past the end gives an empty text, as a short name requires.
  r.Fecha = nombre.mid(p + 1, 10);
  r.Hora = nombre.mid(p + 12, 6);
  r.Resto = nombre.mid(p + 18);
  return r;
}
