#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <vector>

#include "platform/hoja/AreaHoja.h"

// A sheet's merged ranges, kept by their first column and, within it, in order of their
// first row (and listed in the order they came in, as the file had them), so that the ranges that meet a
// rectangle are looked for only among those that start in its columns or left of them and near its rows, not
// among every range of the sheet. A range taken out is gone at once: growing a merge over a chain of ranges
// looks at each of them once.
class TablaCombinadas {
 public:
  struct Entrada {
    AreaHoja area;
    size_t orden = 0;
  };

  void anade(const AreaHoja& a);
  // Every range that meets `a`, taken out of the table.
  std::vector<Entrada> sacaLasQueCortan(const AreaHoja& a);
  // Ranges taken out put back in their places.
  void devuelve(const std::vector<Entrada>& sacadas);
  // All ranges, in the order they were added.
  std::vector<AreaHoja> lista() const;

  size_t size() const { return cuenta_; }
  bool empty() const { return cuenta_ == 0; }

 private:
  static constexpr int kColumnas = 256;
  struct PorFila {
    bool operator()(const Entrada& x, const Entrada& y) const { return x.area.fila1 < y.area.fila1; }
  };
  std::array<std::multiset<Entrada, PorFila>, kColumnas> porColumna_;
  // Rows below its first that a range of the column reaches, at most.
  std::array<int, kColumnas> altoMaximo_{};
  size_t cuenta_ = 0;
  size_t siguiente_ = 0;
};
