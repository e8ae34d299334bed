#include "suite/DecimalSimple.h"

namespace DecimalSimple {

namespace {

// Up to 15 digits a whole number is exact in a double, and so is a power of ten up to 10^22:
// the one rounding of the division gives the correctly rounded value of the decimal, as the
// general conversion does.
constexpr int kMaxDigitos = 15;
constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::optional<double> Lee(QByteArrayView texto) {
  const char* p = texto.data();
  const char* const fin = p + texto.size();
  const bool negativo = p != fin && *p == '-';
  if (negativo) ++p;
  unsigned long long n = 0;
  int digitos = 0, decimales = 0;
  const char* const inicio = p;
  for (; p != fin && *p >= '0' && *p <= '9'; ++p, ++digitos) n = n * 10 + static_cast<unsigned>(*p - '0');
  if (p == inicio) return std::nullopt;
  if (p != fin && *p == '.') {
    const char* const antes = ++p;
    for (; p != fin && *p >= '0' && *p <= '9'; ++p, ++digitos) n = n * 10 + static_cast<unsigned>(*p - '0');
    decimales = static_cast<int>(p - antes);
    if (decimales == 0) return std::nullopt;
  }
  if (p != fin || digitos > kMaxDigitos) return std::nullopt;
  const double v = static_cast<double>(n) / kPotencias[decimales];
  return negativo ? -v : v;
}

}  // namespace DecimalSimple
