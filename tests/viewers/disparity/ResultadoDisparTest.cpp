/*
 * Checks how ResultadoDispar::Lee turns a record read by LectorRegistro into a distance, two
 * integer values, two disparities and their base indices. Each test builds a well-formed file with
 * FicheroDispar and alters one field at a time. The helper lee reads a file that must parse, and
 * falla reports whether reading raised ErrorRegistro. That reduces malformed cases, truncation and
 * random mutations to a yes-or-no check. IndiceBase is tested on its own for its rounding and its
 * clamp to the last base.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "SuiteVisor.h"
#include "suite/RegistroTexto.h"
#include "viewers/disparity/ResultadoDispar.h"

namespace {

// Builds a reader over the whole serialized file and lets ErrorRegistro escape, so a file that
// should parse but does not fails the calling test outright.
ResultadoDispar lee(const FicheroDispar& f) {
  LectorRegistro r(f.datos());
  return ResultadoDispar::Lee(r);
}

// Returns true only when reading throws ErrorRegistro; any other exception type is not caught here
// and ends the test.
bool falla(const QByteArray& datos) {
  try {
    LectorRegistro r(datos);
    ResultadoDispar::Lee(r);
    return false;
  } catch (const ErrorRegistro&) {
    return true;
  }
}

}  // namespace

// The default FicheroDispar is expected back field by field in file order: the distance as text,
// the two integer values, the two disparities, then their bases.
TEST(ResultadoDispar, LeeLosValoresEnSuOrden) {
  const ResultadoDispar d = lee(FicheroDispar{});
  EXPECT_EQ(d.Distancia, "40");
  EXPECT_EQ(d.ValorH, 3);
  EXPECT_EQ(d.ValorV, -2);
  EXPECT_FLOAT_EQ(d.DisparH, -1.25f);
  EXPECT_FLOAT_EQ(d.DisparV, 0.5f);
  EXPECT_FLOAT_EQ(d.BaseH, 1);
  EXPECT_FLOAT_EQ(d.BaseV, 0);
}

// A negative base is read without its sign, so -1 gives 1. When the disparity is zero, written 0
// or 0.00, the base becomes 2 whatever the file holds; 2 is the index IndiceBase gives to the
// empty base text.
TEST(ResultadoDispar, BasesSinSignoYVaciasConDisparidadCero) {
  FicheroDispar f;
  f.baseH = "-1";
  f.disparV = "0";
  f.baseV = "1";
  const ResultadoDispar d = lee(f);
  EXPECT_FLOAT_EQ(d.BaseH, 1);
  EXPECT_FLOAT_EQ(d.BaseV, 2);  // a zero disparity has no base

  f.disparH = "0.00";
  f.baseH = "0";
  EXPECT_FLOAT_EQ(lee(f).BaseH, 2);
}

// Ties go to the even neighbour: 40.5 gives 40, 41.5 gives 42 and -0.5 gives 0. A quoted number is
// also accepted, and the result is kept as text.
TEST(ResultadoDispar, DistanciaRedondeadaAlParMasCercano) {
  const struct {
    QByteArray item;
    QByteArray distancia;
  } casos[] = {{"40.5", "40"}, {"41.5", "42"}, {"40.4", "40"}, {"-0.5", "0"}, {"\"60\"", "60"}, {"33", "33"}};
  for (const auto& c : casos) {
    FicheroDispar f;
    f.distancia = c.item;
    EXPECT_EQ(lee(f).Distancia, c.distancia) << c.item.constData();
  }
}

// C is the number of text lines before the values, and 11 is the most accepted. ValorH still
// reading 3 shows the values were found after the lines. With 12 lines, Lee raises ErrorRegistro.
TEST(ResultadoDispar, LineasDeTextoHastaOnce) {
  FicheroDispar f;
  f.lineas.clear();
  for (int i = 0; i < 11; ++i) f.lineas.append("linea " + QByteArray::number(i));
  f.C = "11";
  EXPECT_EQ(lee(f).ValorH, 3);

  f.lineas.append("linea 12");
  f.C = "12";
  EXPECT_TRUE(falla(f.datos()));

  // Zero or a negative count reads no text line.
  for (const QByteArray c : {"0", "-3"}) {
    FicheroDispar g;
    g.lineas.clear();
    g.C = c;
    EXPECT_EQ(lee(g).ValorH, 3) << c.constData();
  }
}

// Each case breaks one rule in an otherwise good file, so a failure points to that rule. The cases
// are truncation, text where a number goes, and numbers outside 16-bit integers or single
// precision.
TEST(ResultadoDispar, FicherosMalFormados) {
  FicheroDispar corto;
  corto.cortaAntesDeBaseV = true;
  FicheroDispar cabeceraNoNumerica;
  cabeceraNoNumerica.C = "dos";
  FicheroDispar textoPorNumero;
  textoPorNumero.valorH = "\"tres\"";
  FicheroDispar textoPorSimple;
  textoPorSimple.disparH = "\"mucho\"";
  FicheroDispar distanciaTexto;
  distanciaTexto.distancia = "\"lejos\"";
  FicheroDispar valorFueraDeRango;
  valorFueraDeRango.valorV = "40000";
  FicheroDispar distanciaFueraDeRango;
  distanciaFueraDeRango.distancia = "1e6";
  FicheroDispar disparidadEnorme;
  disparidadEnorme.disparV = "1e300";

  const struct {
    const char* caso;
    QByteArray datos;
  } casos[] = {
      {"vacío", ""},
      {"solo la cabecera", "\"a\",\"b\",\"0\"\r\n"},
      {"cortado antes de la última base", corto.datos()},
      {"cuenta de líneas no numérica", cabeceraNoNumerica.datos()},
      {"texto donde va un entero", textoPorNumero.datos()},
      {"texto donde va un número simple", textoPorSimple.datos()},
      {"distancia no numérica", distanciaTexto.datos()},
      {"entero fuera de 16 bits", valorFueraDeRango.datos()},
      {"distancia fuera de 16 bits", distanciaFueraDeRango.datos()},
      {"número fuera de precisión simple", disparidadEnorme.datos()},
      {"comillas sin cerrar", "\"a\",\"b"},
  };
  for (const auto& c : casos) EXPECT_TRUE(falla(c.datos)) << c.caso;
}

// Reading stops after the vertical base. Trailing garbage, even an unclosed quote, does not make
// the read fail.
TEST(ResultadoDispar, NadaTrasLaBaseVerticalSeLee) {
  EXPECT_FALSE(falla(FicheroDispar{}.datos() + "\"basura\",,\"sin cierre"));
}

// IndiceBase rounds halves to even and clamps anything above 2 to 2. So 0.5 gives 0, 1.5 gives 2
// and 1e30 gives 2.
TEST(ResultadoDispar, IndiceDeBase) {
  EXPECT_EQ(ResultadoDispar::IndiceBase(0), 0);
  EXPECT_EQ(ResultadoDispar::IndiceBase(1), 1);
  EXPECT_EQ(ResultadoDispar::IndiceBase(0.5f), 0);  // halves to even
  EXPECT_EQ(ResultadoDispar::IndiceBase(1.5f), 2);
  EXPECT_EQ(ResultadoDispar::IndiceBase(2), 2);
  // Beyond the three base texts: the empty one.
  EXPECT_EQ(ResultadoDispar::IndiceBase(3), 2);
  EXPECT_EQ(ResultadoDispar::IndiceBase(1e30f), 2);
}

// Random bytes and mutations of a good file: the reader either reads or fails cleanly.
TEST(ResultadoDispar, DatosAlAzarNoRompenElLector) {
  // A fixed seed makes the 20000 inputs the same on every run, so any failure can be reproduced.
  QRandomGenerator azar(20240305);
  const QByteArray bueno = FicheroDispar{}.datos();
  const QByteArray alfabeto = "0123456789.,-\"\r\n eE#TRUEabc\x1a";
  int leidos = 0;
  for (int i = 0; i < 20000; ++i) {
    QByteArray d;
    // One input in four is up to 199 random bytes. The others apply 1 to 6 edits to the good file,
    // drawn from characters the format gives meaning to, so they get past the early checks.
    if (i % 4 == 0) {
      const int largo = azar.bounded(200);
      for (int k = 0; k < largo; ++k) d.append(static_cast<char>(azar.bounded(256)));
    } else {
      d = bueno;
      const int cambios = 1 + azar.bounded(6);
      for (int k = 0; k < cambios; ++k) {
        // p may equal the size, which lets an insertion append at the end; removals and
        // replacements check p first.
        const int p = azar.bounded(static_cast<int>(d.size()) + 1);
        const char c = alfabeto[azar.bounded(static_cast<int>(alfabeto.size()))];
        switch (azar.bounded(3)) {
          case 0:
            d.insert(p, c);
            break;
          case 1:
            if (p < d.size()) d.remove(p, 1);
            break;
          default:
            if (p < d.size()) d[p] = c;
            break;
        }
      }
      // One mutated file in five is also cut at a random length, anywhere from empty to whole.
      if (azar.bounded(5) == 0) d.truncate(azar.bounded(static_cast<int>(d.size()) + 1));
    }
    // falla catches only ErrorRegistro, so any other exception or a crash fails the whole test.
    if (!falla(d)) ++leidos;
  }
  // Small mutations leave many files readable: the test covers both outcomes.
  EXPECT_GT(leidos, 100);
}
