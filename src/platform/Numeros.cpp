#include "platform/Numeros.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Numeros {

namespace {

std::optional<char> gSeparadorFijado;

// Body of a number without blanks, with "." as its decimal point, or nothing when not
// numeric. Which separator is the decimal one is told by the text, never by the machine, so
// that a number written on the other kind of machine is not read a power of ten off: the later
// of "." and "," is the decimal separator, and the other one may group the whole digits.
std::optional<QByteArray> normaliza(const QByteArray& texto) {
  const QByteArray t = texto.trimmed();
  const char dec = t.lastIndexOf('.') > t.lastIndexOf(',') ? '.' : ',';
  const char miles = dec == '.' ? ',' : '.';
  QByteArray r;
  int i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) r.append(t[i++]);
  bool digitos = false, decimal = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      r.append(c);
      digitos = true;
    } else if (c == dec && !decimal) {
      r.append('.');
      decimal = true;
    } else if (c == miles && !decimal && digitos) {
      // grouping: dropped
    } else {
      break;
    }
  }
  if (!digitos) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    QByteArray e = "e";
    int j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) e.append(t[j++]);
    const int inicio = j;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') e.append(t[j++]);
    if (j == inicio) return std::nullopt;
    r.append(e);
    i = j;
  }
  if (i != t.size()) return std::nullopt;
  return r;
}

QByteArray cambiaSeparador(QByteArray t) {
  if (separadorMaquina() != '.') t.replace('.', separadorMaquina());
  return t;
}

}  // namespace

char separadorMaquina() {
  if (gSeparadorFijado) return *gSeparadorFijado;
  // The system's locale is settled when the program starts: it is looked at once.
  static const char sistema = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
  return sistema;
}

void fijaSeparadorMaquina(char separador) { gSeparadorFijado = separador; }
void usaSeparadorDelSistema() { gSeparadorFijado.reset(); }

bool esNumerico(const QByteArray& texto) { return normaliza(texto).has_value(); }

std::optional<double> convierte(const QByteArray& texto) {
  const auto n = normaliza(texto);
  if (!n) return std::nullopt;
  bool ok = false;
  const double v = n->toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<double> leeDecimal(const QByteArray& texto) {
  QByteArray t = texto;
  // With one kind of separator left it is the decimal one: a text that grouped is refused.
  const char dec = separadorMaquina();
  t.replace(dec == '.' ? ',' : '.', dec);
  const auto v = convierte(t);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

namespace {

// Whole numbers without a point; others in the shortest form that reads back as the value.
template <typename T>
QByteArray textoMasCorto(T valor) {
  if (valor == 0) return "0";
  if (std::abs(valor) < T(1e15) && valor == std::floor(valor))
    return QByteArray::number(static_cast<long long>(valor));
  for (int cifras = 1; cifras < 17; ++cifras) {
    QByteArray t = QByteArray::number(static_cast<double>(valor), 'g', cifras);
    if (static_cast<T>(t.toDouble()) == valor) return t;
  }
  return QByteArray::number(static_cast<double>(valor), 'g', 17);
}

}  // namespace

QByteArray aTextoFichero(double valor) { return textoMasCorto(valor); }
QByteArray aTextoFichero(float valor) { return textoMasCorto(valor); }
QByteArray aTextoMaquina(double valor) { return cambiaSeparador(aTextoFichero(valor)); }
QByteArray aTextoMaquina(float valor) { return cambiaSeparador(aTextoFichero(valor)); }

double redondea(double valor, int decimales) {
  const double f = std::pow(10.0, decimales);
  return std::nearbyint(valor * f) / f;
}

long long redondeaEntero(double valor) { return static_cast<long long>(std::nearbyint(valor)); }

namespace {

// Whole numbers below this are held exactly and, divided by a power of ten, print back as
// their own digits: the fast path of formatea.
constexpr double kLimiteExacto = 1e15;
constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMaxDecimalesRapidos = 15;

// The text of a pattern's number: its sign, the zeros the pattern asks for in front, the
// whole digits (none for a zero the pattern does not show) and, with decimals, the
// separator and the decimal digits.
void compone(bool negativo, qsizetype minimoEntero, QByteArrayView entera, char separador,
             QByteArrayView fraccion, int decimales, NumeroFormateado& r) {
  if (entera == "0" && minimoEntero == 0) entera = {};
  const qsizetype ceros = std::max<qsizetype>(minimoEntero - entera.size(), 0);
  char* p = r.sitio(qsizetype(negativo) + ceros + entera.size() + (decimales > 0 ? 1 + fraccion.size() : 0));
  if (negativo) *p++ = '-';
  p = std::fill_n(p, ceros, '0');
  p = std::copy(entera.begin(), entera.end(), p);
  if (decimales > 0) {
    *p++ = separador;
    std::copy(fraccion.begin(), fraccion.end(), p);
  }
}

}  // namespace

char* NumeroFormateado::sitio(qsizetype n) {
  if (n <= qsizetype(sizeof corto_)) {
    largo_ = QByteArray();
    n_ = n;
    return corto_;
  }
  largo_ = QByteArray(n, Qt::Uninitialized);
  return largo_.data();
}

QByteArray formatea(double valor, QByteArrayView patron) {
  return formateaEnSitio(valor, patron).vista().toByteArray();
}

NumeroFormateado formateaEnSitio(double valor, QByteArrayView patron) {
  NumeroFormateado r;
  qsizetype punto = -1, minimoEntero = 0;
  for (qsizetype i = 0; i < patron.size() && punto < 0; ++i) {
    if (patron[i] == '.') punto = i;
    minimoEntero += patron[i] == '0';
  }
  const int decimales = punto < 0 ? 0 : static_cast<int>(patron.size() - punto - 1);
  const char separador = decimales > 0 ? separadorMaquina() : '.';

  if (decimales <= kMaxDecimalesRapidos) {
    // The value rounded to its decimals as a whole number n (the same rounding as
    // redondea): n / 10^decimales printed with those decimals is n's own digits.
    const double n = std::nearbyint(valor * kPotencias[decimales]);
    if (std::abs(n) < kLimiteExacto) {
      char digitos[24];
      const auto u = static_cast<unsigned long long>(std::abs(n));
      char* fin = digitos + sizeof digitos;
      char* p = fin;
      unsigned long long resto = u;
      // At least one whole digit, and every decimal digit.
      for (int k = 0; k < decimales + 1 || resto > 0; ++k) {
        *--p = static_cast<char>('0' + resto % 10);
        resto /= 10;
      }
      const QByteArrayView todos(p, fin - p);
      const QByteArrayView entera = todos.first(todos.size() - decimales);
      // A value that shows as zero has no sign.
      compone(n < 0, minimoEntero, entera, separador, todos.last(decimales), decimales, r);
      return r;
    }
  }

  const double v = redondea(valor, decimales);
  const QByteArray t = QByteArray::number(std::abs(v), 'f', decimales);
  const qsizetype p = decimales > 0 ? t.indexOf('.') : t.size();
  const QByteArrayView entera = QByteArrayView(t).first(std::max<qsizetype>(p, 0));
  const QByteArrayView fraccion = decimales > 0 ? QByteArrayView(t).sliced(p + 1) : QByteArrayView();
  const bool negativo = v < 0 && entera.size() + fraccion.size() != entera.count('0') + fraccion.count('0');
  compone(negativo, minimoEntero, entera, separador, fraccion, decimales, r);
  return r;
}

Separadores decideSeparadores() {
  // The "1.00" test finds the machine's separator where "1.00" is read by the machine's
  // grouping; here the text tells its own decimal separator, so the machine is asked.
  if (separadorMaquina() == ',') return {',', '.'};
  return {'.', ','};
}

ValorRdecimal Rdecimal(const QByteArray& texto, const Separadores& s) {
  QByteArray t = texto;
  t.replace(s.SepOtro, s.SepDec);
  if (const auto v = convierte(t)) return static_cast<float>(*v);
  return texto;
}

ValorRdecimal Rdecimal(double numero, const Separadores& s) { return Rdecimal(aTextoMaquina(numero), s); }

}  // namespace Numeros
