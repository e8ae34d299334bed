/*
 * Reads one visual-acuity record: a head, N text lines, then five items of which the third is the
 * distance, then the measure rows. The version text chooses between two row layouts. Each row
 * holds four texts, read as numbers with the machine's separators, and the last row whose flag
 * matches sets the three acuities. The logMAR values are worked out from those acuities at the
 * end.
 */
#include "viewers/acuity/ResultadoAV.h"

#include <array>
#include <cmath>

#include "platform/CitaTexto.h"
#include "platform/Idioma.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/LecturaResultado.h"

namespace {

constexpr int kMaxLineasTexto = 31;
// Checked on each block's count before any of its rows is read; a count of 0 or below reads no
// rows.
constexpr int kMaxFilasBloque = 30;

using Fila = std::array<QByteArray, 4>;

Fila leeFila(LectorRegistro& r) {
  Fila f;
  for (QByteArray& item : f) item = r.leeTexto();
  return f;
}

int cuentaBloque(LectorRegistro& r) {
  const int m = LecturaResultado::Entero16(r.leeVista());
  if (m > kMaxFilasBloque)
    throw ErrorRegistro(Idioma::Elige("%1 filas en un bloque, más de las %2 admitidas",
                                      "%1 rows in a block, more than the %2 allowed")
                            .arg(m)
                            .arg(kMaxFilasBloque));
  return m;
}

// log10(1/av). For example, 0.5 gives log10(2) ≈ 0.301 and 1 gives 0. An acuity of 0 or below
// gives 0, not an infinite value.
float logMar(float av) {
  return av > 0 ? static_cast<float>(std::log10(1.0 / static_cast<double>(av))) : 0.0f;
}

}  // namespace

bool ResultadoAV::EsNumero(const QByteArray& item) {
  bool ok = false;
  item.trimmed().toDouble(&ok);
  return ok || Numeros::esNumerico(item);
}

// A non-number counts as 0. A number that Rdecimal gives as a non-finite float, or not as a float
// at all, raises ErrorRegistro.
float ResultadoAV::ValorFila(const QByteArray& item, const Numeros::Separadores& s) {
  if (!EsNumero(item)) return 0;
  const Numeros::ValorRdecimal v = Numeros::Rdecimal(item, s);
  if (const float* f = std::get_if<float>(&v)) {
    if (!std::isfinite(*f))
      throw ErrorRegistro(Idioma::Elige("%1 no cabe en precisión simple", "%1 does not fit single precision")
                              .arg(CitaTexto(item)));
    return *f;
  }
  throw ErrorRegistro(Idioma::Elige("\"%1\" no es un número con el separador decimal de la máquina",
                                    "\"%1\" is not a number with the machine's decimal separator")
                          .arg(CitaTexto(item)));
}

// Looks at the character just after the last blank, or the first character when the line has no
// blank. For example, "... P" gives 1, and a trailing blank leaves nothing to look at, which gives
// 0.
int ResultadoAV::Selector(const QByteArray& segundaLinea) {
  const qsizetype blanco = segundaLinea.lastIndexOf(' ');
  const QByteArray c = blanco < 0 ? segundaLinea.left(1) : segundaLinea.mid(blanco + 1, 1);
  return c == "P" || c == "p" ? 1 : 0;
}

ResultadoAV ResultadoAV::Lee(LectorRegistro& r, const Numeros::Separadores& s) {
  using LecturaResultado::Entero16;
  // Head: A is not used, B the version, N the number of text lines.
  r.saltaTextos(1);
  // Only a version text that begins "v2.5" selects the two-block layout.
  const bool dosBloques = r.leeTexto().startsWith("v2.5");
  const int n = Entero16(r.leeVista());
  const QList<QByteArray> lineas = LecturaResultado::TextoResultado(r, n, kMaxLineasTexto);
  // k is the column that holds measures 1 and 2: 1 when the second text line ends in "P",
  // otherwise 0 (also with fewer than two lines).
  const int k = lineas.size() >= 2 ? Selector(lineas[1]) : 0;

  ResultadoAV d;
  // All five items are read, to keep the reader in step, but only the third is kept.
  for (int i = 1; i <= 5; ++i) {
    const QByteArray item = r.leeTexto();
    if (i == 3) d.Distancia = Entero16(item);
  }

  const auto toma = [&d](float av1, float av2, float av3) {
    d.AvDec1 = av1;
    d.AvDec2 = av2;
    d.AvDec3 = av3;
  };
  if (dosBloques) {
    // Block 1 keeps the rows flagged 1, block 2 those flagged 0; a later row replaces an
    // earlier one, so block 2 wins when it has one.
    for (int bloque = 1; bloque <= 2; ++bloque) {
      const int m = cuentaBloque(r);
      const float marca = bloque == 1 ? 1.0f : 0.0f;
      for (int i = 0; i < m; ++i) {
        const Fila f = leeFila(r);
        const float av1 = ValorFila(f[0], s), av2 = ValorFila(f[1], s), av3 = ValorFila(f[2], s);
        // A row whose flag is neither value for its block is read and dropped; for example, a row
        // flagged 1 in block 2 sets nothing.
        if (ValorFila(f[3], s) == marca) toma(av1, av2, av3);
      }
    }
  } else {
    // One block of N - 2 rows. Measures 1 and 2 both come from item k + 1; measure 2 is
    // present only when item 2 is a number.
    for (int i = 0; i < n - 2; ++i) {
      const Fila f = leeFila(r);
      const float av1 = ValorFila(f[k], s);
      const float av2 = EsNumero(f[1]) ? ValorFila(f[k], s) : 0.0f;
      const float av3 = ValorFila(f[2], s);
      // A non-numeric flag reads as 0, so such a row is taken too.
      if (ValorFila(f[3], s) == 0) toma(av1, av2, av3);
    }
  }
  // When no row was taken, the acuities stay 0 and so do their logMAR values.
  d.LogMar1 = logMar(d.AvDec1);
  d.LogMar2 = logMar(d.AvDec2);
  d.LogMar3 = logMar(d.AvDec3);
  return d;
}
