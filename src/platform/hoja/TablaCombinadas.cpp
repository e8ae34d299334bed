/*
 * Merged ranges are filed in one multiset per first column, ordered by first row, beside each
 * column's tallest reach, so sacaLasQueCortan scans only columns up to the rectangle's last and
 * rows from its first minus that reach. Every added range takes a growing sequence number, kept
 * when it is taken out and put back, which lista sorts by.
 */
#include "platform/hoja/TablaCombinadas.h"

#include <algorithm>

void TablaCombinadas::anade(const AreaHoja& a) {
  // A first column outside 0 to 255 is filed under the nearest end, e.g. -3 under column 0.
  const int c = std::clamp(a.columna1, 0, kColumnas - 1);
  porColumna_[c].insert({a, siguiente_++});
  altoMaximo_[c] = std::max(altoMaximo_[c], a.fila2 - a.fila1);
  ++cuenta_;
}

std::vector<TablaCombinadas::Entrada> TablaCombinadas::sacaLasQueCortan(const AreaHoja& a) {
  std::vector<Entrada> r;
  for (int c = 0; c < kColumnas && c <= a.columna2; ++c) {
    auto& columna = porColumna_[c];
    if (columna.empty()) continue;
    // A range that meets `a` starts at most altoMaximo_ rows above it.
    Entrada desde;
    // E.g. a tallest reach of 4 in the column and a.fila1 = 10 start the scan at first row 6.
    desde.area.fila1 = a.fila1 - altoMaximo_[c];
    for (auto it = columna.lower_bound(desde); it != columna.end() && it->area.fila1 <= a.fila2;) {
      if (it->area.corta(a)) {
        r.push_back(*it);
        it = columna.erase(it);
        --cuenta_;
      } else {
        ++it;
      }
    }
  }
  return r;
}

void TablaCombinadas::devuelve(const std::vector<Entrada>& sacadas) {
  for (const Entrada& e : sacadas) {
    const int c = std::clamp(e.area.columna1, 0, kColumnas - 1);
    porColumna_[c].insert(e);
    ++cuenta_;
  }
}

std::vector<AreaHoja> TablaCombinadas::lista() const {
  std::vector<Entrada> todas;
  todas.reserve(cuenta_);
  for (const auto& columna : porColumna_) todas.insert(todas.end(), columna.begin(), columna.end());
  std::sort(todas.begin(), todas.end(), [](const Entrada& x, const Entrada& y) { return x.orden < y.orden; });
  std::vector<AreaHoja> r;
  r.reserve(todas.size());
  for (const Entrada& e : todas) r.push_back(e.area);
  return r;
}
