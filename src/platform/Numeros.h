#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <variant>

// The machine's number rules: its decimal separator, numeric tests and conversions of
// texts, "Format"-style patterns and rounding of exact halves to the even neighbour.
namespace Numeros {

// The machine's decimal separator, taken from the system locale; tests may set it.
char separadorMaquina();
void fijaSeparadorMaquina(char separador);  // '.' or ','
void usaSeparadorDelSistema();

// Numeric: blanks around, a sign, digits with a decimal separator, an optional exponent.
// The text tells its decimal separator, whatever the machine writes, so that a number from
// the other kind of machine is never a power of ten off: "20.5" and "20,5" are both 20.5;
// a text holding both separators has the later one as decimal separator and the other
// grouping the whole digits, so "1.000,5" and "1,000.5" are both 1000.5.
bool esNumerico(const QByteArray& texto);
std::optional<double> convierte(const QByteArray& texto);

// A number typed by the examiner or read from a file written on either kind of machine:
// "." and "," alike as the decimal separator, never as a thousands separator, so "20.5" and
// "20,5" are both 20.5 whatever the machine writes; blanks around, a sign and an exponent
// as above. Nothing for a text that is not such a number (one holding both separators) or
// whose value is not finite.
std::optional<double> leeDecimal(const QByteArray& texto);

// A number as the machine writes it: shortest form, with the machine's separator.
QByteArray aTextoMaquina(double valor);
QByteArray aTextoMaquina(float valor);

// A number as the data files write it: "." always, no thousands separator. A value of
// single precision is written in the shortest form that reads back as that single.
QByteArray aTextoFichero(double valor);
QByteArray aTextoFichero(float valor);

// Exact halves to the even neighbour.
double redondea(double valor, int decimales = 0);
long long redondeaEntero(double valor);

// Patterns made of "#", "0" and one "." (machine's separator in the output), e.g. "####0.00".
QByteArray formatea(double valor, QByteArrayView patron);

// The text of formatea held in place: a short one takes no allocation, for the lines that
// are built by the thousand. Its view lives as long as it does.
class NumeroFormateado {
 public:
  QByteArrayView vista() const {
    return largo_.isNull() ? QByteArrayView(corto_, n_) : QByteArrayView(largo_);
  }
  // Room for the whole text of n bytes: where it is written.
  char* sitio(qsizetype n);

 private:
  char corto_[40];
  qsizetype n_ = 0;
  QByteArray largo_;
};
NumeroFormateado formateaEnSitio(double valor, QByteArrayView patron);

// The two separators decided at start: SepDec is the machine's, SepOtro the other one.
struct Separadores {
  char SepDec = '.';
  char SepOtro = ',';
};
Separadores decideSeparadores();

// A number or, when the text is not numeric after the separator exchange, the text itself.
using ValorRdecimal = std::variant<float, QByteArray>;
ValorRdecimal Rdecimal(const QByteArray& texto, const Separadores& s);
ValorRdecimal Rdecimal(double numero, const Separadores& s);

}  // namespace Numeros
