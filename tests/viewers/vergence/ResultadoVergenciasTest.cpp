/*
 * Tests ResultadoVergencias::Lee and its Rdecimal rounding. A results record is read into a
 * distance, a sign and three values for each of four groups. The newer form has vertical groups
 * and the older form has none, and numbers come back with the machine's decimal separator. Files
 * come from FicheroVergencias with single fields altered, and falla turns ErrorRegistro into a
 * boolean. SetUp fixes the machine separator to a point and TearDown returns to the system's, so
 * switching to a comma in one test does not leak into others.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "SuiteSolvane.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/vergence/ResultadoVergencias.h"

namespace {

// The decimal separator comes first, then the other one, matching SepDec and SepOtro.
const Numeros::Separadores kPunto{'.', ','};
const Numeros::Separadores kComa{',', '.'};

class ResultadoVergenciasTest : public ::testing::Test {
 protected:
  void SetUp() override { Numeros::fijaSeparadorMaquina('.'); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  static ResultadoVergencias lee(const FicheroVergencias& f, const Numeros::Separadores& s = kPunto) {
    LectorRegistro r(f.datos());
    return ResultadoVergencias::Lee(r, s);
  }
  static bool falla(const FicheroVergencias& f) {
    try {
      lee(f);
    } catch (const ErrorRegistro&) {
      return true;
    }
    return false;
  }
  // The first text line has 10 characters, which selects the older form without vertical groups.
  static FicheroVergencias antiguo() {
    FicheroVergencias f;
    f.lineas = {"Vergencias", "segunda linea mas larga"};  // 10 characters: older form
    return f;
  }
};

}  // namespace

// Values are rounded to at most two decimals without trailing zeros, so 12.5 stays 12.5. Text,
// empty input and numbers beyond single precision give 0. -0.001 gives 0 with no sign.
TEST_F(ResultadoVergenciasTest, RdecimalRedondeaADosDecimales) {
  struct Caso {
    const char* valor;
    const char* punto;  // machine writes "."
    const char* coma;   // machine writes ","
  };
  const Caso casos[] = {
      {"12.5", "12.5", "12,5"},
      {"-3", "-3", "-3"},
      {"1.234", "1.23", "1,23"},
      {"0.125", "0.12", "0,12"},  // exactly representable: the half goes to the even neighbour
      {"0.375", "0.38", "0,38"},
      {"-3.25", "-3.25", "-3,25"},
      {"1,5", "1.5", "1,5"},  // either separator
      {"0.00", "0", "0"},
      {"-0.001", "0", "0"},
      {"abc", "0", "0"},
      {"", "0", "0"},
      {"1e40", "0", "0"},  // beyond single precision
      {" 7.25 ", "7.25", "7,25"},
  };
  // Each case runs under both machine separators, each with the matching separator pair.
  for (const Caso& c : casos) {
    Numeros::fijaSeparadorMaquina('.');
    EXPECT_EQ(ResultadoVergencias::Rdecimal(c.valor, kPunto), c.punto) << c.valor;
    Numeros::fijaSeparadorMaquina(',');
    EXPECT_EQ(ResultadoVergencias::Rdecimal(c.valor, kComa), c.coma) << c.valor;
  }
}

TEST_F(ResultadoVergenciasTest, FormaNuevaConCuatroGrupos) {
  const ResultadoVergencias d = lee(FicheroVergencias{});
  EXPECT_EQ(d.Distancia, "40");
  EXPECT_EQ(d.Signo, 1);
  // Four groups, the last two only in the newer form; 1.234 is kept as 1.23.
  EXPECT_EQ(d.Valor1, (std::array<QByteArray, 4>{"12.5", "8", "2", "-3"}));
  EXPECT_EQ(d.Valor2, (std::array<QByteArray, 4>{"-12.5", "-4.25", "-1.5", "4.5"}));
  EXPECT_EQ(d.Valor3, (std::array<QByteArray, 4>{"0", "1.23", "0.75", "0"}));
}

TEST_F(ResultadoVergenciasTest, FormaAntiguaSinGruposVerticales) {
  const ResultadoVergencias d = lee(antiguo());
  EXPECT_EQ(d.Valor1, (std::array<QByteArray, 4>{"12.5", "8", "0", "0"}));
  EXPECT_EQ(d.Valor2, (std::array<QByteArray, 4>{"-12.5", "-4.25", "0", "0"}));
  EXPECT_EQ(d.Valor3, (std::array<QByteArray, 4>{"0", "1.23", "0", "0"}));
}

TEST_F(ResultadoVergenciasTest, LaPrimeraLineaEligeLaForma) {
  // (first line, newer form); N = 0 reads no line and takes the older form.
  const std::pair<QByteArray, bool> casos[] = {
      {"1234567890", false}, {"12345678901", true}, {"", false}, {"ab", false}};
  for (const auto& [primera, nueva] : casos) {
    FicheroVergencias f;
    f.lineas = {primera};
    f.N = "1";
    // The file is written in the form the line names; read in the other form it would
    // take the wrong items for the values.
    const ResultadoVergencias d = lee(f);
    // Valor1[2] belongs to a vertical group: it is 2 in the newer form and 0 in the older.
    EXPECT_EQ(d.Valor1[2], nueva ? "2" : "0") << primera.constData();
    EXPECT_EQ(d.Valor2[1], "-4.25") << primera.constData();
  }
  FicheroVergencias sinLineas;
  sinLineas.N = "0";
  sinLineas.lineas = {};
  EXPECT_EQ(lee(sinLineas).Valor1, (std::array<QByteArray, 4>{"12.5", "8", "0", "0"}));
  // An older file with items after its last group: they are not read.
  QByteArray datos = antiguo().datos() + "\"sobra\",1,2\r\n";
  LectorRegistro r(datos);
  EXPECT_EQ(ResultadoVergencias::Lee(r, kPunto).Valor3[1], "1.23");
}

TEST_F(ResultadoVergenciasTest, LineasDeTexto) {
  FicheroVergencias once;
  once.lineas = QList<QByteArray>(11, "linea de texto larga");
  once.N = "11";
  // 11 text lines read and 12 fail. A negative count reads no line, and a text count fails.
  EXPECT_FALSE(falla(once));
  FicheroVergencias doce;
  doce.lineas = QList<QByteArray>(12, "linea de texto larga");
  doce.N = "12";
  EXPECT_TRUE(falla(doce));
  FicheroVergencias negativo = antiguo();
  negativo.N = "-1";
  negativo.lineas = {};
  EXPECT_EQ(lee(negativo).Valor1[0], "12.5");
  FicheroVergencias texto;
  texto.N = "\"dos\"";
  EXPECT_TRUE(falla(texto));
}

TEST_F(ResultadoVergenciasTest, DistanciaYSigno) {
  struct Caso {
    const char* distancia;
    const char* esperada;  // nullptr: the file fails to read
  };
  // Distances round halves to even, and quoted text with either separator reads the same.
  // Non-numeric text, 40000 and empty text fail.
  const Caso casos[] = {{"40.5", "40"},     {"41.5", "42"},     {"\"60\"", "60"},   {"-2", "-2"},
                        {"\"40,5\"", "40"}, {"\"41,5\"", "42"}, {"\"41.5\"", "42"}, {"\"lejos\"", nullptr},
                        {"40000", nullptr}, {"\"\"", nullptr}};
  // A distance written as a text on either kind of machine is read as written on both.
  for (char separador : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(separador);
    for (const Caso& c : casos) {
      FicheroVergencias f;
      f.distancia = c.distancia;
      if (!c.esperada)
        EXPECT_TRUE(falla(f)) << c.distancia;
      else
        EXPECT_EQ(lee(f, Numeros::decideSeparadores()).Distancia, c.esperada)
            << c.distancia << " on a '" << separador << "' machine";
    }
  }
  Numeros::fijaSeparadorMaquina('.');
  FicheroVergencias signo;
  // The sign must be a number. It is rounded to an integer, so 0.4 gives 0.
  signo.signo = "\"no\"";
  EXPECT_TRUE(falla(signo));
  signo.signo = "0.4";
  EXPECT_EQ(lee(signo).Signo, 0);
  signo.signo = "-1";
  EXPECT_EQ(lee(signo).Signo, -1);
}

TEST_F(ResultadoVergenciasTest, ElTerceroDeLosSeisDebeSerUnNumero) {
  FicheroVergencias f;
  // The third leading item must be numeric, but a quoted number such as "3.5" is accepted.
  f.tercero = "\"tres\"";
  EXPECT_TRUE(falla(f));
  f.tercero = "\"3.5\"";
  EXPECT_FALSE(falla(f));
}

// An unreadable value becomes 0 instead of failing the file. "abc" and empty text give 0, "-0,004"
// rounds to 0, and "2.5.1" is not a number.
TEST_F(ResultadoVergenciasTest, ValoresQueNoSonNumerosSonCero) {
  FicheroVergencias f;
  f.valores[0] = {"\"abc\"", "\"\"", "7"};
  f.valores[3] = {"\"1,75\"", "\"-0,004\"", "\"2.5.1\""};
  const ResultadoVergencias d = lee(f);
  EXPECT_EQ(d.Valor1[0], "0");
  EXPECT_EQ(d.Valor2[0], "0");
  EXPECT_EQ(d.Valor3[0], "7");
  EXPECT_EQ(d.Valor1[3], "1.75");
  EXPECT_EQ(d.Valor2[3], "0");
  EXPECT_EQ(d.Valor3[3], "0");
  // On a machine that writes commas, a point in the file keeps its decimals too.
  Numeros::fijaSeparadorMaquina(',');
  const ResultadoVergencias c = lee(FicheroVergencias{}, kComa);
  EXPECT_EQ(c.Valor2[1], "-4,25");
  EXPECT_EQ(c.Valor3[2], "0,75");
}

TEST_F(ResultadoVergenciasTest, FicheroCortadoEnCualquierElementoFalla) {
  for (const FicheroVergencias& base : {FicheroVergencias{}, antiguo()}) {
    const qsizetype total = base.elementos().size();
    // Cutting before any item fails in either form, and only the whole list of items reads.
    for (int corte = 0; corte < total; ++corte) {
      FicheroVergencias f = base;
      f.cortaEnElemento = corte;
      EXPECT_TRUE(falla(f)) << "cortado antes del elemento " << corte << " de " << total;
    }
    FicheroVergencias entero = base;
    entero.cortaEnElemento = static_cast<int>(total);
    EXPECT_FALSE(falla(entero));
  }
  // An empty record also fails.
  LectorRegistro vacio(QByteArray{});
  EXPECT_THROW(ResultadoVergencias::Lee(vacio, kPunto), ErrorRegistro);
}

// Random and mutated files either read or raise ErrorRegistro; what reads keeps its shape.
TEST_F(ResultadoVergenciasTest, FicherosAleatoriosYMutados) {
  // The fixed seed keeps the 3000 inputs the same on every run.
  QRandomGenerator azar(20261216);
  const QByteArray base = FicheroVergencias{}.datos();
  const QByteArray alfabeto = "\",\r\n0123456789.-#TRUEFALS abc";
  for (int i = 0; i < 3000; ++i) {
    QByteArray d;
    if (i % 3 == 0) {
      const int n = azar.bounded(400);
      for (int k = 0; k < n; ++k) d += alfabeto[azar.bounded(alfabeto.size())];
    } else {
      d = base;
      const int cambios = 1 + azar.bounded(6);
      for (int k = 0; k < cambios; ++k) {
        const int p = azar.bounded(d.size());
        switch (azar.bounded(3)) {
          case 0:
            d[p] = alfabeto[azar.bounded(alfabeto.size())];
            break;
          case 1:
            // Removes 1 to 8 bytes; QByteArray::remove stops at the end when the count runs past
            // it.
            d.remove(p, 1 + azar.bounded(8));
            break;
          default:
            d.insert(p, alfabeto[azar.bounded(alfabeto.size())]);
            break;
        }
      }
    }
    // A read that succeeds must leave the distance and all twelve values convertible by
    // Numeros::convierte. Only ErrorRegistro may escape the read, and any other exception fails
    // the test.
    try {
      LectorRegistro r(d);
      const ResultadoVergencias v = ResultadoVergencias::Lee(r, kPunto);
      for (int g = 0; g < 4; ++g)
        for (const QByteArray* t : {&v.Valor1[g], &v.Valor2[g], &v.Valor3[g]})
          EXPECT_TRUE(Numeros::convierte(*t).has_value()) << t->constData();
      EXPECT_TRUE(Numeros::convierte(v.Distancia).has_value());
    } catch (const ErrorRegistro&) {
    }
  }
}
