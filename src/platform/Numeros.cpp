#include "platform/Numeros.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Numeros {

namespace {

std::optional<char> gSeparadorFijado;

// Body of a number in the machine's form, without blanks, or nothing when not numeric.
std::optional<QByteArray> normaliza(const QByteArray& texto) {
  const QByteArray t = texto.trimmed();
  const char dec = separadorMaquina();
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
      // thousands separator: dropped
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
  const QString p = QLocale::system().decimalPoint();
  return p == QStringLiteral(",") ? ',' : '.';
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
  // With one separator left, there is no thousands separator for normaliza to drop.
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
    const QByteArray t = QByteArray::number(static_cast<double>(valor), 'g', cifras);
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

QByteArray formatea(double valor, const QByteArray& patron) {
  const qsizetype punto = patron.indexOf('.');
  const int decimales = punto < 0 ? 0 : static_cast<int>(patron.size() - punto - 1);
  const qsizetype minimoEntero = QByteArrayView(patron).first(punto < 0 ? patron.size() : punto).count('0');
  const double v = redondea(valor, decimales);
  const QByteArray t = QByteArray::number(std::abs(v), 'f', decimales);
  // The digits before and after the point of t; the text is built once, in its own room.
  const qsizetype p = decimales > 0 ? t.indexOf('.') : t.size();
  QByteArrayView entera = QByteArrayView(t).first(std::max<qsizetype>(p, 0));
  const QByteArrayView fraccion = decimales > 0 ? QByteArrayView(t).sliced(p + 1) : QByteArrayView();
  if (entera == "0" && minimoEntero == 0) entera = {};
  const char separador = decimales > 0 ? separadorMaquina() : '.';
  const qsizetype ceros = std::max<qsizetype>(minimoEntero - entera.size(), 0);
  QByteArray r;
  r.reserve(1 + ceros + entera.size() + 1 + fraccion.size());
  // A value that shows as zero has no sign.
  const bool negativo = v < 0 && entera.size() + fraccion.size() != entera.count('0') + fraccion.count('0');
  if (negativo) r.append('-');
  r.append(ceros, '0').append(entera);
  if (decimales > 0) r.append(separador).append(fraccion);
  return r;
}

Separadores decideSeparadores() {
  const auto v = convierte("1.00");
  if (v && *v < 10) return {'.', ','};
  return {',', '.'};
}

ValorRdecimal Rdecimal(const QByteArray& texto, const Separadores& s) {
  QByteArray t = texto;
  t.replace(s.SepOtro, s.SepDec);
  if (const auto v = convierte(t)) return static_cast<float>(*v);
  return texto;
}

ValorRdecimal Rdecimal(double numero, const Separadores& s) { return Rdecimal(aTextoMaquina(numero), s); }

}  // namespace Numeros
