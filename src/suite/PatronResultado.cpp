/*
 * Splits a result file's name at its first "(" into views of the ID, the date, the time and the
 * rest, each taken at a fixed offset from that bracket.
 */
#include "suite/PatronResultado.h"

#include <algorithm>
#include <cstring>

namespace {

// Up to `largo` characters from `desde`; shorter or empty when the name ends before.
QByteArrayView parte(QByteArrayView nombre, qsizetype desde, qsizetype largo) {
  // A start at or past the end gives an empty view, so sliced is never asked for bytes the name
  // does not have.
  if (desde >= nombre.size()) return {};
  return nombre.sliced(desde, std::min(largo, nombre.size() - desde));
}

}  // namespace

std::optional<PatronResultado> PatronResultado::separa(QByteArrayView nombre) {
  if (nombre.isEmpty()) return std::nullopt;
  const auto* abre =
      static_cast<const char*>(std::memchr(nombre.data(), '(', static_cast<size_t>(nombre.size())));
  if (!abre) return std::nullopt;
  const qsizetype p = abre - nombre.data();
  PatronResultado r;
  r.ID = nombre.first(p);
  r.Fecha = parte(nombre, p + 1, 10);
  // With "(" at p, the date is p+1 to p+10 and p+11 is passed over, so the time is p+12 to p+17
  // and the rest starts at p+18.
  r.Hora = parte(nombre, p + 12, 6);
  r.Resto = parte(nombre, p + 18, nombre.size());
  return r;
}
