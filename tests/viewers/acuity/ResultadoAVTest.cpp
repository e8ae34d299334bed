/*
 * Tests how ResultadoAV::Lee reads visual-acuity result files built by FicheroAV. It checks which
 * row gives the three acuity values in both layouts, how logMAR, distance and decimal separators
 * are read, which counts and values make reading throw ErrorRegistro, and that random input never
 * gives non-finite values. The fixture fixes the machine's decimal separator to '.' before each
 * test and returns to the system's after it. Every read goes through a LectorRegistro with the
 * separators Numeros decides at that moment.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>
#include <optional>

#include "FicheroAV.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/acuity/ResultadoAV.h"

namespace {

using Fila = FicheroAV::Fila;

class ResultadoAVTest : public ::testing::Test {
 protected:
  // Pinning the separator keeps the expected numbers independent of the host's locale, and
  // TearDown undoes it so later tests see the system setting.
  void SetUp() override { Numeros::fijaSeparadorMaquina('.'); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  static ResultadoAV lee(const QByteArray& datos) {
    LectorRegistro r(datos);
    // The separators are decided at each call, so a test that changes fijaSeparadorMaquina must
    // read only after setting it.
    return ResultadoAV::Lee(r, Numeros::decideSeparadores());
  }
  // Only ErrorRegistro becomes nullopt, so a case can assert either outcome; any other exception
  // still escapes and fails the test.
  static std::optional<ResultadoAV> intenta(const QByteArray& datos) {
    try {
      return lee(datos);
    } catch (const ErrorRegistro&) {
      return std::nullopt;
    }
  }
  // Packing the three decimal acuities lets a whole expected row be compared in one EXPECT_EQ.
  static std::array<float, 3> agudezas(const ResultadoAV& d) { return {d.AvDec1, d.AvDec2, d.AvDec3}; }
};

// Which row of a file is its result row.
struct CasoFila {
  const char* nombre;
  FicheroAV fichero;
  std::array<float, 3> esperado;
};

// Only the rows are set; every other field keeps FicheroAV's defaults, which the row cases below
// read as distance 40.
FicheroAV dosBloques(QList<Fila> b1, QList<Fila> b2) {
  FicheroAV f;
  f.bloque1 = std::move(b1);
  f.bloque2 = std::move(b2);
  return f;
}

// An older-layout file with the given version, selector line and rows (N = rows + 2).
FicheroAV antiguo(const QByteArray& version, const QByteArray& segunda, QList<Fila> filas) {
  FicheroAV f;
  f.version = version;
  f.lineas = {"Agudeza visual", segunda};
  // The placeholder lines' text is irrelevant: only their number, one per row, matters.
  for (int i = 0; i < filas.size(); ++i) f.lineas.append("linea " + QByteArray::number(i));
  f.bloque1 = std::move(filas);
  return f;
}

}  // namespace

TEST_F(ResultadoAVTest, FilaDelResultadoSegunBloquesYMarcas) {
  // The cases show that the last block-2 row marked 0 is taken, else the last block-1 row marked
  // 1, else zeros. In the older layout the last row marked 0 is taken. There the second value
  // repeats the first only when the row's second element is numeric, or takes element 2 for both
  // when the selector line gives 1. For example, rows (0.5,0.6,0.7,0) and (0.8,0.9,1,1) give 0.5,
  // 0.5, 0.7.
  const CasoFila casos[] = {
      {"bloques vacíos", dosBloques({}, {}), {0, 0, 0}},
      {"bloque 2 gana al bloque 1",
       dosBloques({{"0.5", "0.6", "0.7", "1"}}, {{"0.8", "0.9", "1", "0"}}),
       {0.8f, 0.9f, 1}},
      {"la última marcada 1 del bloque 1",
       dosBloques({{"0.5", "0.6", "0.7", "1"}, {"0.4", "0.3", "0.2", "0"}, {"1.25", "1", "0.8", "1"}},
                  {{"2", "2", "2", "1"}}),
       {1.25f, 1, 0.8f}},
      {"marcas 0 en el bloque 1 y 1 en el 2 nunca",
       dosBloques({{"0.5", "0.6", "0.7", "0"}}, {{"0.8", "0.9", "1", "1"}}),
       {0, 0, 0}},
      {"la última marcada 0 del bloque 2",
       dosBloques({}, {{"0.1", "0.2", "0.3", "0"}, {"0.4", "0.5", "0.6", "0"}, {"0.7", "0.8", "0.9", "1"}}),
       {0.4f, 0.5f, 0.6f}},
      {"marca no numérica cuenta como 0", dosBloques({}, {{"0.8", "0.9", "1", "\"x\""}}), {0.8f, 0.9f, 1}},
      {"agudeza no numérica cuenta como 0", dosBloques({}, {{"\"x\"", "", "1", "0"}}), {0, 0, 1}},
      {"marca con el otro separador", dosBloques({{"0.8", "0.9", "1", "\"1,0\""}}, {}), {0.8f, 0.9f, 1}},
      {"antiguo: la última marcada 0",
       antiguo("\"v2.4\"", "Lejos D", {{"0.5", "0.6", "0.7", "0"}, {"0.8", "0.9", "1", "1"}}),
       {0.5f, 0.5f, 0.7f}},
      {"antiguo con selector P: medidas 1 y 2 del elemento 2",
       antiguo("\"v2.4\"", "Cerca P", {{"0.5", "0.6", "0.7", "0"}}),
       {0.6f, 0.6f, 0.7f}},
      {"antiguo con selector p sin blancos",
       antiguo("\"v2\"", "p", {{"0.5", "0.6", "0.7", "0"}}),
       {0.6f, 0.6f, 0.7f}},
      {"antiguo: medida 2 solo con elemento 2 numérico",
       antiguo("\"v2.4\"", "Lejos D", {{"0.5", "\"x\"", "0.7", "0"}}),
       {0.5f, 0, 0.7f}},
      {"V mayúscula es el diseño antiguo",
       antiguo("\"V2.5\"", "Lejos", {{"0.5", "0.6", "0.7", "0"}}),
       {0.5f, 0.5f, 0.7f}},
      {"blanco delante de v2.5 es el diseño antiguo",
       antiguo("\" v2.5\"", "Lejos", {{"0.5", "0.6", "0.7", "0"}}),
       {0.5f, 0.5f, 0.7f}},
      {"antiguo sin filas", antiguo("\"v2.4\"", "Lejos", {}), {0, 0, 0}},
  };
  // Every case also expects the default distance of 40, so choosing the row never changes
  // Distancia.
  for (const CasoFila& c : casos) {
    const auto d = intenta(c.fichero.datos());
    // The generated bytes are printed on failure because the file text is built, not written in
    // the test.
    ASSERT_TRUE(d) << c.nombre << "\n" << c.fichero.datos().toStdString();
    EXPECT_EQ(agudezas(*d), c.esperado) << c.nombre;
    EXPECT_EQ(d->Distancia, 40) << c.nombre;
  }
}

TEST_F(ResultadoAVTest, AntiguoConDosLineasOMenosNoTieneFilas) {
  // In the older layout, two lines or fewer leave no rows, and every acuity and LogMar1 stay 0.
  for (const QList<QByteArray>& lineas : {QList<QByteArray>{}, {"una"}, {"una", "dos"}}) {
    FicheroAV f;
    f.version = "\"v2\"";
    f.lineas = lineas;
    const auto d = intenta(f.datos());
    ASSERT_TRUE(d) << lineas.size();
    EXPECT_EQ(agudezas(*d), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(d->LogMar1, 0);
  }
  // A negative count reads no line at all.
  FicheroAV f;
  f.version = "\"v2\"";
  // N is set apart from the lines, so the count read is not rows + 2.
  f.N = "-3";
  f.lineas = {};
  EXPECT_TRUE(intenta(f.datos()));
}

// The expected logMAR is -log10 of the decimal acuity: 0.8 gives 0.09691, 0.5 gives 0.30103 and
// 1.25 gives -0.09691.
TEST_F(ResultadoAVTest, ValoresLogMar) {
  FicheroAV f = dosBloques({}, {{"0.8", "0.5", "1.25", "0"}});
  ResultadoAV d = lee(f.datos());
  EXPECT_NEAR(d.LogMar1, 0.09691, 1e-5);
  EXPECT_NEAR(d.LogMar2, 0.30103, 1e-5);
  EXPECT_NEAR(d.LogMar3, -0.09691, 1e-5);
  // A zero or negative acuity would give an infinite or undefined logarithm, so 0 is expected
  // instead.
  d = lee(dosBloques({}, {{"1.00", "0", "-0.5", "0"}}).datos());
  EXPECT_EQ(d.LogMar1, 0);
  EXPECT_EQ(d.LogMar2, 0) << "sin agudeza no hay logMAR";
  EXPECT_EQ(d.LogMar3, 0) << "una agudeza negativa tampoco";
}

TEST_F(ResultadoAVTest, SeparadorDecimalDeLaMaquinaYElOtro) {
  // The first value is quoted with a comma, the third quoted with a dot and the second bare; all
  // three read the same under either machine separator.
  const FicheroAV f = dosBloques({}, {{"\"0,8\"", "0.5", "\"1.25\"", "0"}});
  for (char separador : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(separador);
    const ResultadoAV d = lee(f.datos());
    EXPECT_FLOAT_EQ(d.AvDec1, 0.8f) << separador;
    EXPECT_FLOAT_EQ(d.AvDec2, 0.5f) << separador;
    EXPECT_FLOAT_EQ(d.AvDec3, 1.25f) << separador;
  }
}

// A distance written as a text on either kind of machine is read as written on both.
TEST_F(ResultadoAVTest, Distancia) {
  // Halves round to the even integer: 40.5 gives 40, 41.5 gives 42, "-2,5" gives -2. Quoted text
  // takes either separator on both machines.
  const std::pair<const char*, int> casos[] = {{"40", 40},       {"40.5", 40},     {"41.5", 42},
                                               {"\"600\"", 600}, {"-3", -3},       {"\"40,5\"", 40},
                                               {"\"41,5\"", 42}, {"\"41.5\"", 42}, {"\"-2,5\"", -2}};
  for (char separador : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(separador);
    for (const auto& [texto, esperada] : casos) {
      FicheroAV f;
      f.distancia = texto;
      EXPECT_EQ(lee(f.datos()).Distancia, esperada) << texto << " on a '" << separador << "' machine";
    }
  }
}

// The limits are 31 text lines and 30 rows per block; one more in any of them makes the read fail.
TEST_F(ResultadoAVTest, LimitesDeLineasYFilas) {
  FicheroAV f;
  f.lineas = QList<QByteArray>(31, "linea");
  EXPECT_TRUE(intenta(f.datos())) << "31 líneas de texto se leen";
  f.lineas.append("linea");
  EXPECT_FALSE(intenta(f.datos())) << "32 líneas de texto";

  FicheroAV b;
  b.bloque1 = QList<Fila>(30, Fila{"0.5", "0.5", "0.5", "1"});
  b.bloque2 = QList<Fila>(30, Fila{"0.8", "0.8", "0.8", "0"});
  EXPECT_TRUE(intenta(b.datos())) << "30 filas por bloque se leen";
  b.bloque2.append(Fila{"0.8", "0.8", "0.8", "0"});
  EXPECT_FALSE(intenta(b.datos())) << "31 filas en el bloque 2";
  // Emptying block 2 makes the last failure come from block 1 alone.
  b.bloque2.clear();
  b.bloque1.append(Fila{"0.5", "0.5", "0.5", "1"});
  EXPECT_FALSE(intenta(b.datos())) << "31 filas en el bloque 1";
}

TEST_F(ResultadoAVTest, FicherosQueNoSeLeen) {
  FicheroAV cuenta;
  cuenta.m1 = "-1";  // a negative count is an empty block
  cuenta.bloque1 = {};
  EXPECT_TRUE(intenta(cuenta.datos()));

  // Each case starts from a valid two-block file and makes a single change, so the failure is due
  // to that change only.
  const auto con = [](auto cambia) {
    FicheroAV f = dosBloques({{"0.5", "0.6", "0.7", "1"}}, {{"0.8", "0.9", "1", "0"}});
    cambia(f);
    return f.datos();
  };
  const std::pair<const char*, QByteArray> casos[] = {
      {"vacío", ""},
      {"solo la cabecera", "\"ZEL Vision\",\"v2.5\",2\r\n"},
      {"N no numérico", con([](FicheroAV& f) { f.N = "\"dos\""; })},
      {"N fuera de 16 bits", con([](FicheroAV& f) { f.N = "40000"; })},
      {"distancia no numérica", con([](FicheroAV& f) { f.distancia = "\"lejos\""; })},
      {"m1 no numérico", con([](FicheroAV& f) { f.m1 = "\"uno\""; })},
      {"m2 mayor que las filas escritas", con([](FicheroAV& f) { f.m2 = "2"; })},
      {"cortado en una fila", con([](FicheroAV& f) {
         f.bloque2 = {{"0.8", "0.9"}};
       })},
      {"número que deja de serlo al cambiar el separador", con([](FicheroAV& f) {
         // This quoted text holds both separators, and the read must fail rather than take part of
         // it as a number.
         f.bloque2 = {{"\"1,000.5\"", "1", "1", "0"}};
       })},
      {"marca que deja de ser número", con([](FicheroAV& f) {
         f.bloque2 = {{"1", "1", "1", "\"1,0.0\""}};
       })},
      {"agudeza fuera de precisión simple", con([](FicheroAV& f) {
         // 1e300 is beyond float range, so the read must fail instead of storing an infinity.
         f.bloque2 = {{"1e300", "1", "1", "0"}};
       })},
  };
  for (const auto& [nombre, datos] : casos)
    EXPECT_FALSE(intenta(datos)) << nombre << "\n" << datos.toStdString();
}

TEST_F(ResultadoAVTest, LoQueSigueALaUltimaFilaNoSeLee) {
  // The trailing line has an unclosed quote, yet reading succeeds because nothing after the last
  // counted row is parsed.
  QByteArray d = dosBloques({}, {{"0.8", "0.9", "1", "0"}}).datos() + "\"sobra\",\"x\r\n";
  EXPECT_TRUE(intenta(d));
}

TEST_F(ResultadoAVTest, Selector) {
  const std::pair<QByteArray, int> casos[] = {{"Cerca P", 1}, {"Cerca p", 1}, {"P", 1},      {"Pedro D", 0},
                                              {"Cerca ", 0},  {"", 0},        {"a b Px", 1}, {"PP x", 0}};
  // In these cases the result is 1 exactly when the text after the last blank begins with P or p.
  // So "PP x" gives 0 and "a b Px" gives 1.
  for (const auto& [linea, k] : casos) EXPECT_EQ(ResultadoAV::Selector(linea), k) << linea.toStdString();
}

// Random and mutated files never crash the reader: it either reads a record with finite
// values or raises ErrorRegistro.
TEST_F(ResultadoAVTest, FicherosAleatoriosYMutados) {
  // A fixed seed makes every run produce the same inputs, so a failing file can be reproduced.
  QRandomGenerator azar(20241216);
  FicheroAV base =
      dosBloques({{"0.5", "0.6", "0.7", "1"}, {"0.4", "0.3", "0.2", "1"}}, {{"0.8", "0.9", "1", "0"}});
  const QByteArray semillas[] = {base.datos(),
                                 antiguo("\"v2\"", "Cerca P", {{"0.5", "0.6", "0.7", "0"}}).datos()};
  // The alphabet mixes digits, both separators, quotes, line ends and letters; sizeof - 1 leaves
  // out the terminating null.
  const char alfabeto[] = "0123456789.,-\"\r\n ve#x";
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    QByteArray d;
    // One round in four builds random text of 0 to 199 bytes. The others apply 1 to 4 mutations to
    // a valid file: replace a byte, delete 1 to 5 bytes, or truncate.
    if (vuelta % 4 == 0) {
      const int largo = static_cast<int>(azar.bounded(200));
      for (int i = 0; i < largo; ++i)
        d.append(alfabeto[azar.bounded(static_cast<int>(sizeof(alfabeto) - 1))]);
    } else {
      // Over the mutating rounds both seeds are used, the two-block file and the older layout with
      // a P selector.
      d = semillas[vuelta % 2];
      const int cambios = 1 + static_cast<int>(azar.bounded(4));
      // A truncation can empty the data, and bounded needs a positive bound, hence the isEmpty
      // check.
      for (int i = 0; i < cambios && !d.isEmpty(); ++i) {
        const int p = static_cast<int>(azar.bounded(static_cast<int>(d.size())));
        switch (azar.bounded(3)) {
          case 0:
            d[p] = alfabeto[azar.bounded(static_cast<int>(sizeof(alfabeto) - 1))];
            break;
          case 1:
            d.remove(p, 1 + static_cast<int>(azar.bounded(5)));
            break;
          default:
            d.truncate(p);
        }
      }
    }
    // ErrorRegistro is an accepted outcome; any other exception or a non-finite value fails the
    // test.
    try {
      const ResultadoAV r = lee(d);
      for (float v : {r.AvDec1, r.AvDec2, r.AvDec3, r.LogMar1, r.LogMar2, r.LogMar3})
        ASSERT_TRUE(std::isfinite(v)) << d.toStdString();
    } catch (const ErrorRegistro&) {
    }
  }
}
