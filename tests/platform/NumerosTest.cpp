/*
 * Tests how Numeros turns text into numbers and numbers into text when the machine's decimal
 * separator is '.' or ','. Each test sets that separator with fijaSeparadorMaquina, and the
 * fixture puts the system's back afterwards. Most cases are tables run row by row. formatea is
 * checked against fixed results and, for thousands of generated values, against formateaConQt, a
 * reference built on Qt's fixed notation. formateaEnSitio is checked against formatea.
 */
#include <gtest/gtest.h>

#include <QList>
#include <cmath>
#include <iomanip>
#include <optional>

#include "platform/Numeros.h"

using namespace Numeros;

class NumerosTest : public ::testing::Test {
 protected:
  // TearDown runs after every test, including failed ones, so a separator chosen by one test
  // cannot reach the next.
  void TearDown() override { usaSeparadorDelSistema(); }
};

TEST_F(NumerosTest, DecideSeparadoresSegunMaquina) {
  // decideSeparadores puts the machine's separator in SepDec and the other one in SepOtro, as both
  // halves of this test show.
  fijaSeparadorMaquina('.');
  EXPECT_EQ(decideSeparadores().SepDec, '.');
  EXPECT_EQ(decideSeparadores().SepOtro, ',');
  // "1.00" is one on either machine: the machine's separator is asked, not guessed from it.
  fijaSeparadorMaquina(',');
  EXPECT_EQ(*convierte("1.00"), 1.0);
  EXPECT_EQ(decideSeparadores().SepDec, ',');
  EXPECT_EQ(decideSeparadores().SepOtro, '.');
}

// A number written on either kind of machine keeps its value on both: the text, not the
// machine, tells which separator is the decimal one, and the conversions made from it agree.
TEST_F(NumerosTest, LosDosSeparadoresEnLasDosMaquinas) {
  // An empty optional means the text is rejected. Grouped texts such as "1,000.5" are rejected
  // only by the typed readers, which take a single separator.
  struct Caso {
    const char* texto;
    std::optional<double> numero;    // convierte and esNumerico
    std::optional<double> tecleado;  // leeDecimal and Rdecimal: no grouping
  };
  // "1.000" is one on both machines because a single separator is taken as the decimal one.
  // "1,000,000" has no decimal separator left to pick, so it is refused everywhere.
  const Caso casos[] = {
      {"30.5", 30.5, 30.5},    {"30,5", 30.5, 30.5},    {"-2,25", -2.25, -2.25}, {" 102 ", 102, 102},
      {"0,04", 0.04, 0.04},    {"1.000", 1, 1},         {"1,5e1", 15, 15},       {".5", 0.5, 0.5},
      {"1,000.5", 1000.5, {}}, {"1.000,5", 1000.5, {}}, {"2.5.1", {}, {}},       {"1,000,000", {}, {}},
      {",", {}, {}},           {"30,5 cm", {}, {}},
  };
  for (const char maquina : {'.', ','}) {
    fijaSeparadorMaquina(maquina);
    const Separadores deMaquina = decideSeparadores();
    // Separators that are not the machine's, as a record that was never decided holds.
    const Separadores otros = {deMaquina.SepOtro, deMaquina.SepDec};
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string("machine '") + maquina + "', \"" + c.texto + "\"");
      EXPECT_EQ(convierte(c.texto), c.numero);
      EXPECT_EQ(esNumerico(c.texto), c.numero.has_value());
      EXPECT_EQ(leeDecimal(c.texto), c.tecleado);
      for (const Separadores& s : {deMaquina, otros}) {
        const ValorRdecimal v = Rdecimal(c.texto, s);
        // Rdecimal exchanges the other separator first: a grouped text is a text then.
        if (c.tecleado) {
          ASSERT_TRUE(std::holds_alternative<float>(v));
          EXPECT_FLOAT_EQ(std::get<float>(v), static_cast<float>(*c.tecleado));
        } else {
          EXPECT_TRUE(std::holds_alternative<QByteArray>(v));
        }
      }
    }
  }
}

TEST_F(NumerosTest, RdecimalCambiaElOtroSeparador) {
  struct Caso {
    char maquina;
    QByteArray entrada;
    std::optional<float> numero;
  };
  const Caso casos[] = {
      {',', "14.5", 14.5f}, {',', "102", 102.0f},   {',', "abc", std::nullopt},
      {'.', "1,5", 1.5f},   {'.', "-2.25", -2.25f}, {'.', "", std::nullopt},
  };
  for (const Caso& c : casos) {
    fijaSeparadorMaquina(c.maquina);
    // When the text is not a number, Rdecimal hands back the bytes it was given, as the else
    // branch checks ("abc", and "" too).
    const auto v = Rdecimal(c.entrada, decideSeparadores());
    if (c.numero) {
      ASSERT_TRUE(std::holds_alternative<float>(v)) << c.entrada.constData();
      EXPECT_FLOAT_EQ(std::get<float>(v), *c.numero);
    } else {
      ASSERT_TRUE(std::holds_alternative<QByteArray>(v));
      EXPECT_EQ(std::get<QByteArray>(v), c.entrada);
    }
  }
}

TEST_F(NumerosTest, TextoMaquinaUsaSuSeparador) {
  fijaSeparadorMaquina(',');
  EXPECT_EQ(aTextoMaquina(102.5), "102,5");
  EXPECT_EQ(*convierte("102,5"), 102.5);
  fijaSeparadorMaquina('.');
  EXPECT_EQ(aTextoMaquina(102.5), "102.5");
  // The file text is the shortest that reads back as the same value. A float argument prints at
  // float precision ("0.1", "14.33"), while 0.1 + 0.2 needs 17 digits.
  EXPECT_EQ(aTextoFichero(50.0), "50");
  EXPECT_EQ(aTextoFichero(-1.0), "-1");
  EXPECT_EQ(aTextoFichero(0.1f), "0.1");
  EXPECT_EQ(aTextoFichero(14.33f), "14.33");
  EXPECT_EQ(aTextoFichero(0.1 + 0.2), "0.30000000000000004");
}

TEST_F(NumerosTest, EsNumericoRechazaBasura) {
  fijaSeparadorMaquina('.');
  for (const char* t : {"", " ", "abc", "1a", "--1", "1e", "."}) EXPECT_FALSE(esNumerico(t)) << t;
  for (const char* t : {"0", " 12 ", "-3.5", "+4", "1e3", "1,000.5"}) EXPECT_TRUE(esNumerico(t)) << t;
}

TEST_F(NumerosTest, RedondeoAlParYPatrones) {
  fijaSeparadorMaquina('.');
  // Halves go to the even integer: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. formatea rounds the
  // same way at its last decimal, so 0.125 gives 0.12 and 0.375 gives 0.38.
  EXPECT_EQ(redondeaEntero(2.5), 2);
  EXPECT_EQ(redondeaEntero(3.5), 4);
  EXPECT_EQ(redondeaEntero(-2.5), -2);
  struct Caso {
    double valor;
    const char* patron;
    const char* esperado;
  };
  const Caso casos[] = {
      {1.25, "####0.00", "1.25"},
      {0.125, "##0.00", "0.12"},
      {0.375, "##0.00", "0.38"},
      {-1.5, "##0.0", "-1.5"},
      {40.5, "##0", "40"},
      {41.5, "##0", "42"},
      {0.04, "#.0", ".0"},
      {-0.01, "##0.0", "0.0"},
      {12345.678, "####0.00", "12345.68"},
      {-0.5, "#.0", "-.5"},
      {7, "000", "007"},
      {-3, "####0", "-3"},
      {0, "#", ""},
      {-0.4, "#", ""},
      {-2.25, "#0.0", "-2.2"},
      {1234567, "0", "1234567"},
      {-0.001, "0.00", "0.00"},
      {3, "0.000", "3.000"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(formatea(c.valor, c.patron), c.esperado) << c.valor << " " << c.patron;
  fijaSeparadorMaquina(',');
  EXPECT_EQ(formatea(1.25, "##0.00"), "1,25");
}

namespace {

// The pattern's number as Qt's fixed notation prints the value rounded to its decimals: what
// formatea gives, the reference for the way it takes for most values.
QByteArray formateaConQt(double valor, const QByteArray& patron) {
  // Traced for -0.01 with "##0.0": punto is 3, decimales 1 and minimo 1, giving t = "0.0", entera
  // "0" and fraccion "0".
  const qsizetype punto = patron.indexOf('.');
  const int decimales = punto < 0 ? 0 : static_cast<int>(patron.size() - punto - 1);
  const qsizetype minimo = patron.first(punto < 0 ? patron.size() : punto).count('0');
  const double v = redondea(valor, decimales);
  const QByteArray t = QByteArray::number(std::abs(v), 'f', decimales);
  QByteArray entera = decimales > 0 ? t.first(t.indexOf('.')) : t;
  const QByteArray fraccion = decimales > 0 ? t.sliced(t.indexOf('.') + 1) : QByteArray();
  // With no '0' before the point, a lone zero integer part disappears: 0.04 with "#.0" becomes
  // ".0".
  if (entera == "0" && minimo == 0) entera.clear();
  // A result whose digits are all zero gets no minus sign, so -0.01 prints "0.0" and not "-0.0".
  const bool cero = (entera + fraccion).count('0') == (entera + fraccion).size();
  QByteArray r = v < 0 && !cero ? "-" : "";
  // The integer part is padded on the left up to the number of '0's in the pattern: 7 with "000"
  // becomes "007".
  r += QByteArray(std::max<qsizetype>(minimo - entera.size(), 0), '0') + entera;
  if (decimales > 0) r += separadorMaquina() + fraccion;
  return r;
}

}  // namespace

// The text formatted in place is formatea's, short or long (too long for its own room), and a
// copy holds it after the original is gone.
TEST_F(NumerosTest, FormateaEnSitioYSusCopias) {
  fijaSeparadorMaquina(',');
  struct Caso {
    double valor;
    const char* patron;
  };
  // A 60-digit pattern gives a text too long for the in-place room.
  const QByteArray ceros(60, '0');
  const Caso casos[] = {
      {-12.345, "####0.00"}, {0, "#"},     {7, ceros.constData()},
      {1e300, "0.00"},       {-1e20, "0"}, {123456789012.5, "0000000000000000000000000000.000000000000"}};
  for (const Caso& c : casos) {
    std::optional<NumeroFormateado> original = formateaEnSitio(c.valor, c.patron);
    const NumeroFormateado copia = *original;
    EXPECT_EQ(original->vista().toByteArray(), formatea(c.valor, c.patron)) << c.valor << " " << c.patron;
    // The original is destroyed before the copy is read, so the copy must hold the text on its
    // own.
    original.reset();
    EXPECT_EQ(copia.vista().toByteArray(), formatea(c.valor, c.patron)) << c.valor << " " << c.patron;
  }
}

TEST_F(NumerosTest, FormateaComoLaNotacionFijaDeQt) {
  const QByteArray patrones[] = {"####0",   "####0.00", "##0.0", "##0", "###0",
                                 "##0.000", "0.00",     "#.##",  "000", "#"};
  QList<double> valores = {0.0,      -0.0,  0.005,
                           -0.005,   0.015, 2.675,
                           1e14,     -1e14, 9.99999999999999e14,
                           1e15,     1e16,  1e300,
                           -1e300,   0.125, -0.125,
                           0.045,    12.5,  -12.5,
                           32767.5,  1e-12, 4.35,
                           -4.35,    1.005, 0.0049999999999999,
                           99999.995};
  // With a fixed seed, the generated values are the same on every run, so a failure can be
  // reproduced.
  quint64 semilla = 42;
  const auto azar = [&semilla] {
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    // Keeping the top 53 bits makes the mantissa below fill [0, 1) at double precision.
    return semilla >> 11;
  };
  for (int i = 0; i < 10000; ++i) {
    // Values of every size, many of them near a half of the last decimal.
    const double mantisa = static_cast<double>(azar()) / static_cast<double>(1ull << 53);
    // The exponent ranges from -20 to 19, so values run from tiny to far above the patterns'
    // integer room.
    const int exponente = static_cast<int>(azar() % 40) - 20;
    const double v = (azar() & 1 ? -1 : 1) * mantisa * std::pow(10.0, exponente);
    valores.append(v);
    // Adding 0.0005 to the nearest thousandth lands on or near a half of the third decimal, where
    // rounding has to choose.
    valores.append(std::nearbyint(v * 1000) / 1000 + 0.0005);
    // Passing through float adds values carrying float's rounding error.
    valores.append(static_cast<float>(v));
  }
  // ASSERT stops at the first mismatch. Seventeen significant digits print the failing value
  // exactly enough to reproduce it.
  for (const char separador : {'.', ','}) {
    fijaSeparadorMaquina(separador);
    for (double v : valores)
      for (const QByteArray& p : patrones)
        ASSERT_EQ(formatea(v, p), formateaConQt(v, p)) << std::setprecision(17) << v << " " << p.constData();
  }
}
