/*
 * Builds a line of fixed-width fields in a buffer sized ahead. largo_ counts the bytes written and
 * fin_ marks the column where the next field's room begins. coloca pads with blanks up to a
 * value's column, then copies the value.
 */
#include "viewers/common/LineaCampos.h"

#include <algorithm>
#include <cstring>

namespace {

// Longer than the lines of any viewer: a line is built without regrowing.
constexpr qsizetype kLargoPrevisto = 160;

}  // namespace

Q_ALWAYS_INLINE char* LineaCampos::alarga(qsizetype n) {
  // Growth at least doubles the buffer, so a long line costs few reallocations; bytes past largo_
  // are never read.
  if (largo_ + n > linea_.size()) linea_.resize(std::max(largo_ + n, 2 * linea_.size()));
  char* p = linea_.data() + largo_;
  largo_ += n;
  return p;
}

LineaCampos::LineaCampos(QByteArrayView comienzo)
    : linea_(std::max(kLargoPrevisto, comienzo.size()), Qt::Uninitialized), fin_(comienzo.size()) {
  if (!comienzo.isEmpty())
    std::memcpy(alarga(comienzo.size()), comienzo.data(), static_cast<size_t>(comienzo.size()));
}

void LineaCampos::coloca(QByteArrayView valor, qsizetype columna) {
  const qsizetype ocupado = largo_;
  // A value never touches the one before it.
  if (!valor.isEmpty() && ocupado > 0 && linea_.constData()[ocupado - 1] != ' ' && valor.front() != ' ')
    columna = std::max(columna, ocupado + 1);
  columna = std::max(columna, ocupado);
  char* p = alarga(columna - ocupado + valor.size());
  std::memset(p, ' ', static_cast<size_t>(columna - ocupado));
  if (!valor.isEmpty()) std::memcpy(p + (columna - ocupado), valor.data(), static_cast<size_t>(valor.size()));
}

LineaCampos& LineaCampos::izquierda(QByteArrayView valor, int ancho) {
  coloca(valor, fin_);
  fin_ += ancho;
  if (const qsizetype falta = fin_ - largo_; falta > 0)
    std::memset(alarga(falta), ' ', static_cast<size_t>(falta));
  return *this;
}

LineaCampos& LineaCampos::derecha(QByteArrayView valor, int ancho) {
  // Right alignment ends the value where the field ends: with fin_ 10, width 8 and value "abc",
  // the value starts at column 15 and ends before 18.
  coloca(valor, fin_ + ancho - valor.size());
  fin_ += ancho;
  return *this;
}
