#include "viewers/common/LineaCampos.h"

#include <algorithm>

namespace {

// Longer than the lines of any viewer: a line is built without regrowing.
constexpr qsizetype kLargoPrevisto = 160;

}  // namespace

LineaCampos::LineaCampos(const QByteArray& comienzo) : fin_(comienzo.size()) {
  linea_.reserve(std::max(kLargoPrevisto, comienzo.size()));
  linea_.append(comienzo);
}

void LineaCampos::coloca(const QByteArray& valor, qsizetype columna) {
  const qsizetype ocupado = linea_.size();
  // A value never touches the one before it.
  if (!valor.isEmpty() && ocupado > 0 && linea_.back() != ' ' && valor.front() != ' ')
    columna = std::max(columna, ocupado + 1);
  columna = std::max(columna, ocupado);
  linea_.append(columna - ocupado, ' ').append(valor);
}

LineaCampos& LineaCampos::izquierda(const QByteArray& valor, int ancho) {
  coloca(valor, fin_);
  fin_ += ancho;
  if (linea_.size() < fin_) linea_.append(fin_ - linea_.size(), ' ');
  return *this;
}

LineaCampos& LineaCampos::derecha(const QByteArray& valor, int ancho) {
  coloca(valor, fin_ + ancho - valor.size());
  fin_ += ancho;
  return *this;
}
