/*
 * Keeps each entry as a place and length in one shared byte block. Rewriting an entry appends the
 * new bytes and counts the old ones as left over. compacta rebuilds the block from the entries
 * once enough is left over or the 32-bit limit is near. Relleno skips this for a bulk load,
 * writing entries back to back into one block taken at the start.
 */
#include "patients/ColumnaTextos.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>

namespace {

// A little left over is not worth a rewrite of the block.
constexpr qsizetype kSobranteMinimo = 4096;
// Places and lengths are kept in 32 bits.
constexpr qsizetype kMaximo = std::numeric_limits<quint32>::max();

}  // namespace

void ColumnaTextos::vacia() {
  bytes_.clear();
  sobrantes_ = 0;
  std::fill(tramos_.begin(), tramos_.end(), Tramo{});
}

QList<QByteArray> ColumnaTextos::mid(qsizetype pos, qsizetype n) const {
  QList<QByteArray> r;
  r.reserve(n);
  for (qsizetype i = pos; i < pos + n; ++i) r.append((*this)[i]);
  return r;
}

void ColumnaTextos::pon(qsizetype i, QByteArrayView texto) {
  // A text taken from this very block would move when the block grows.
  const char* b = bytes_.constData();
  // std::less and std::greater_equal give a total order even for pointers into unrelated storage,
  // so this range test is defined. The copy lies outside the block, so the second call takes the
  // normal path.
  if (std::greater_equal<const char*>()(texto.data(), b) &&
      std::less<const char*>()(texto.data(), b + bytes_.size())) {
    const QByteArray copia = texto.toByteArray();
    pon(i, copia);
    return;
  }
  char* p = preparaEntrada(i, texto.size());
  if (!texto.isEmpty()) std::memcpy(p, texto.data(), static_cast<size_t>(texto.size()));
}

char* ColumnaTextos::preparaEntrada(qsizetype i, qsizetype largo) {
  Tramo& t = tramos_[i];
  if (t.largo != 0) {
    // The old bytes stay in the block as left over. With a 10,000-byte block and 5,001 bytes left
    // over, the block is compacted.
    sobrantes_ += t.largo;
    t = {};
    if (sobrantes_ >= kSobranteMinimo && sobrantes_ * 2 > bytes_.size()) compacta();
  }
  if (bytes_.size() + largo > kMaximo) {
    compacta();
    if (bytes_.size() + largo > kMaximo) throw std::bad_alloc();
  }
  const qsizetype antes = bytes_.size();
  // The place is the block's end before it grows, so the new bytes go after every other entry.
  t = {static_cast<quint32>(antes), static_cast<quint32>(largo)};
  bytes_.resize(antes + largo);
  return bytes_.data() + antes;
}

void ColumnaTextos::corta(qsizetype i, qsizetype largo) {
  const Tramo t = tramos_.at(i);
  if (t.largo <= largo) return;
  sobrantes_ += t.largo - largo;
  tramos_[i].largo = static_cast<quint32>(largo);
}

void ColumnaTextos::mueve(qsizetype desde, qsizetype hasta) {
  if (desde == hasta) return;
  // The bytes that hasta held become left over. desde is emptied without adding to the left over,
  // because its bytes now belong to hasta.
  sobrantes_ += tramos_.at(hasta).largo;
  tramos_[hasta] = tramos_.at(desde);
  tramos_[desde] = {};
}

void ColumnaTextos::reordena(const std::vector<int>& orden, qsizetype inicio) {
  // Only the places move, taken from a copy of them: the texts stay where they are.
  Tramo* t = tramos_.data() + inicio;
  const std::vector<Tramo> antes(t, t + orden.size());
  for (size_t k = 0; k < orden.size(); ++k) t[k] = antes[static_cast<size_t>(orden[k] - inicio)];
}

ColumnaTextos::Relleno::Relleno(ColumnaTextos& columna, qsizetype bytes) : columna_(columna) {
  columna_.vacia();
  tramos_ = columna_.tramos_.data();
  // Just the room asked for, not the room a growing block would take.
  columna_.bytes_ = QByteArray(std::min(bytes, kMaximo), Qt::Uninitialized);
  base_ = columna_.bytes_.data();
  sitio_ = columna_.bytes_.size();
}

ColumnaTextos::Relleno::~Relleno() {
  columna_.bytes_.resize(usado_);
  columna_.bytes_.squeeze();
}

void ColumnaTextos::Relleno::crece(qsizetype largo) {
  if (largo > kMaximo - usado_) throw std::bad_alloc();
  // Grows to the larger of what is needed and double the room, capped at the 32-bit limit. With
  // 900 used of 1,000 and 300 more needed, it grows to 2,000.
  columna_.bytes_.resize(std::min(std::max(usado_ + largo, 2 * sitio_), kMaximo));
  base_ = columna_.bytes_.data();
  sitio_ = columna_.bytes_.size();
}

void ColumnaTextos::compacta() {
  QByteArray nuevo;
  nuevo.reserve(bytes_.size() - sobrantes_);
  for (Tramo& t : tramos_) {
    const quint32 inicio = static_cast<quint32>(nuevo.size());
    nuevo.append(bytes_.constData() + t.inicio, t.largo);
    t.inicio = inicio;
  }
  bytes_ = std::move(nuevo);
  sobrantes_ = 0;
}
