#include "preferences/FicherosPreferencias.h"

#include <cmath>
#include <optional>

#include "platform/CitaTexto.h"
#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "suite/RegistroTexto.h"

namespace FicherosPreferencias {

namespace {

// First box of each line of ColorZV: additive, subtractive, normal, Syntonic.
constexpr int kCajasColorZV[12] = {13, 16, 19, 4, 7, 10, 22, 25, 28, 31, 34, 37};
// First box of each line of Color0: subtractive, then additive.
constexpr int kCajasColor0[6] = {4, 7, 10, 13, 16, 19};

QString rutaDe(const QString& dirPref, const char* nombre) { return dirPref + QLatin1String(nombre); }

Resultado errorFormato(const QString& ruta, const QString& motivo) {
  return Resultado::Error(CodigoError::FormatoIncorrecto, QStringLiteral("%1: %2").arg(ruta, motivo));
}

// Reads a whole file and runs `lee` over its records; a short or malformed file is a failure
// naming the file.
template <typename F>
Resultado leeFichero(const QString& ruta, F&& lee) {
  // A failure of the read itself is returned unchanged, before any record is parsed.
  QByteArray datos;
  if (Resultado r = Ficheros::lee(ruta, datos); !r) return r;
  // An ErrorRegistro thrown while `lee` walks the records ends up here, so a truncated file is
  // reported with its path instead of escaping to the caller.
  try {
    LectorRegistro l(datos);
    return lee(l);
  } catch (const ErrorRegistro& e) {
    return errorFormato(ruta, e.mensaje());
  }
}

// Three 16-bit items in R, G, B order, the order in which escribeColor puts them on one record.
ColorRGB leeColor(LectorRegistro& l) {
  ColorRGB c;
  c.R = l.leeEntero16();
  c.G = l.leeEntero16();
  c.B = l.leeEntero16();
  return c;
}

EscritorRegistro& escribeColor(EscritorRegistro& e, const ColorRGB& c) {
  return e.entero(c.R).entero(c.G).entero(c.B).finRegistro();
}

// A number taken through Rdecimal; nothing when the text is not numeric.
std::optional<float> numeroRdecimal(const QByteArray& t, const Numeros::Separadores& s) {
  // Only the float alternative of the result counts as a number; any other alternative is treated
  // as not numeric.
  const Numeros::ValorRdecimal v = Numeros::Rdecimal(t, s);
  if (const float* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

std::optional<qint16> entero16(double v) {
  // Rounded before the range test: 32767.4 gives 32767, while 32767.6 rounds to 32768 and is
  // refused, as are NaN and infinity.
  const double r = std::nearbyint(v);
  if (!std::isfinite(r) || r < -32768 || r > 32767) return std::nullopt;
  return static_cast<qint16>(r);
}

// A bare item of the file: "." always; an empty item is 0.
std::optional<double> numeroFichero(const QByteArray& t) {
  // An item written empty reads as 0, so an omitted value does not fail the line.
  if (t.isEmpty()) return 0.0;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Writes one colour record per first box in `primeras`, in that order. The first trio that does
// not hold whole numbers fails the whole image and leaves `datos` untouched.
Resultado coloresDeCajas(const Preferencias& p, const int* primeras, int n, const char* fichero,
                         QByteArray& datos) {
  EscritorRegistro e;
  for (int i = 0; i < n; ++i) {
    ColorRGB c;
    if (!p.ColorDeCajas(primeras[i], c))
      return Resultado::Error(
          CodigoError::FormatoIncorrecto,
          Idioma::Elige("%1: las cajas de color %2 a %3 no tienen números enteros (\"%4\", \"%5\", \"%6\")",
                        "%1: the colour boxes %2 to %3 do not hold whole numbers (\"%4\", \"%5\", \"%6\")")
              .arg(QLatin1String(fichero))
              .arg(primeras[i])
              .arg(primeras[i] + 2)
              .arg(CitaTexto(p.Prefe[primeras[i]]), CitaTexto(p.Prefe[primeras[i] + 1]),
                   CitaTexto(p.Prefe[primeras[i] + 2])));
    escribeColor(e, c);
  }
  // Only reached when every colour was taken, so `datos` is either the full image or as it was.
  datos = e.datos();
  return Resultado::Bien();
}

}  // namespace

QByteArray DatosPrefeZELV(const Preferencias& p, const QByteArray& Hoy) {
  EscritorRegistro e;
  e.texto(Numeros::aTextoMaquina(p.AnchoPantalla)).texto(Numeros::aTextoMaquina(p.AltoPantalla));
  e.logico(p.Pulgadas).entero(p.NIdioma).texto(Hoy).finRegistro();
  e.entero(0).entero(p.PulsosMetro).entero(p.VariacionPulsos).numero(p.DuracionPitido);
  e.entero(p.SonidoAlto).entero(p.SonidoBajo).finRegistro();
  e.texto(Numeros::aTextoMaquina(p.ConstantePrefe)).numero(p.TamTexto);
  e.entero(p.TamTextoEntero).entero(p.ReservaPrefe).finRegistro();
  e.texto(p.TituloInforme).finRegistro();
  // One record per used slider range, minimum then maximum; these are the records read back when
  // the marker is 0.
  for (int k = 0; k < Preferencias::kRangosUsados; ++k)
    e.entero(p.MinDesliza[k]).entero(p.MaxDesliza[k]).finRegistro();
  return e.datos();
}

Resultado DatosColorZV(const Preferencias& p, QByteArray& datos) {
  // Twelve colours from 36 boxes, in the line order given by kCajasColorZV.
  return coloresDeCajas(p, kCajasColorZV, 12, "ColorZV", datos);
}

Resultado DatosColor0(const Preferencias& p, QByteArray& datos) {
  return coloresDeCajas(p, kCajasColor0, 6, "Color0", datos);
}

QByteArray DatosColorNormal(const Preferencias& p, const QByteArray& Hoy) {
  EscritorRegistro e;
  e.entero(p.UltColorNormal).texto(Hoy).finRegistro();
  // UltColorNormal is the last index written, so -1 writes the count line alone; the row limit
  // keeps the loop inside the array whatever UltColorNormal holds.
  for (int j = 0; j <= p.UltColorNormal && j < Preferencias::kFilasNormal; ++j)
    escribeColor(e, p.ColoresNormal[j]);
  return e.datos();
}

QByteArray DatosColorSyntonic(const Preferencias& p, const QByteArray& Hoy) {
  EscritorRegistro e;
  e.entero(p.UltColorSyn).texto(Hoy).finRegistro();
  // Each Syntonic record carries the name before its three components, the order in which
  // LeeColorSyntonic reads them.
  for (int j = 0; j <= p.UltColorSyn && j <= Preferencias::kUltColorSynMax; ++j) {
    const ColorRGB& c = p.ColoresSyn[j];
    e.texto(p.NombresSyn[j]).entero(c.R).entero(c.G).entero(c.B).finRegistro();
  }
  return e.datos();
}

Resultado GrabaPreferencias(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy) {
  // PrefeZELV is written first, and a failure there returns before ColorZV is touched.
  if (Resultado r = Ficheros::graba(rutaDe(dirPref, "PrefeZELV"), DatosPrefeZELV(p, Hoy)); !r) return r;
  return GrabaColorZV(dirPref, p);
}

Resultado GrabaColorZV(const QString& dirPref, const Preferencias& p) {
  QByteArray colores;
  // A colour box without a whole number fails before the file is opened, so ColorZV stays as it
  // was.
  if (Resultado r = DatosColorZV(p, colores); !r) return r;
  return Ficheros::graba(rutaDe(dirPref, "ColorZV"), colores);
}

Resultado GrabaColorNormal(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy) {
  return Ficheros::graba(rutaDe(dirPref, "ColorNormal"), DatosColorNormal(p, Hoy));
}

Resultado GrabaColorSyntonic(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy) {
  return Ficheros::graba(rutaDe(dirPref, "ColorSyntonic"), DatosColorSyntonic(p, Hoy));
}

Resultado GrabaColor0(const QString& dirPref, const Preferencias& p) {
  QByteArray datos;
  if (Resultado r = DatosColor0(p, datos); !r) return r;
  return Ficheros::graba(rutaDe(dirPref, "Color0"), datos);
}

Resultado LeePrefeZELV(const QString& dirPref, const Numeros::Separadores& s, Preferencias& p,
                       ValoresPrefeZELV& v) {
  const QString ruta = rutaDe(dirPref, "PrefeZELV");
  return leeFichero(ruta, [&](LectorRegistro& l) {
    // Changes go into `n` and `t`; `p` and `v` are assigned only after the last record has parsed.
    Preferencias n = p;
    ValoresPrefeZELV t;
    // The sizes are parsed with the caller's separators, since the file may carry another
    // machine's decimal mark.
    const auto ancho = numeroRdecimal(l.leeTexto(), s);
    if (!ancho)
      return errorFormato(ruta, Idioma::Elige("la anchura de la pantalla no es un número",
                                              "the screen width is not a number"));
    const auto alto = numeroRdecimal(l.leeTexto(), s);
    if (!alto)
      return errorFormato(ruta, Idioma::Elige("la altura de la pantalla no es un número",
                                              "the screen height is not a number"));
    n.AnchoPantalla = *ancho;
    n.AltoPantalla = *alto;
    n.Pulgadas = l.leeLogico();
    n.NIdioma = l.leeEntero16();
    l.leeTexto();  // the date of the write, not used
    for (QByteArray& x : t.Linea2) x = l.leeTexto();
    for (QByteArray& x : t.Linea3) x = l.leeTexto();
    n.TituloInforme = l.leeTexto();

    const auto marca = numeroRdecimal(t.Linea2[0], s);
    if (!marca)
      return errorFormato(ruta, Idioma::Elige("la marca de la línea 2 no es un número",
                                              "the mark of line 2 is not a number"));
    if (*marca != 0) {
      n.PonRangosDefecto();
    } else {
      for (int k = 0; k < Preferencias::kRangosUsados; ++k) {
        const auto mn = numeroRdecimal(l.leeTexto(), s);
        const auto mx = numeroRdecimal(l.leeTexto(), s);
        const auto emn = mn ? entero16(*mn) : std::nullopt;
        const auto emx = mx ? entero16(*mx) : std::nullopt;
        // Both limits must be 16-bit whole numbers; one bad range fails the whole read and names
        // its index k.
        if (!emn || !emx)
          return errorFormato(ruta,
                              Idioma::Elige("el rango %1 del deslizador no es un par de números enteros",
                                            "slider range %1 is not a pair of whole numbers")
                                  .arg(k));
        n.MinDesliza[k] = *emn;
        n.MaxDesliza[k] = *emx;
      }
    }
    p = n;
    v = t;
    return Resultado::Bien();
  });
}

Resultado AplicaValores(const ValoresPrefeZELV& v, Preferencias& p) {
  const QString ruta = QStringLiteral("PrefeZELV");
  auto falla = [&](int linea, int item, const QByteArray& t) {
    return errorFormato(ruta, Idioma::Elige("línea %1, elemento %2: valor no válido \"%3\"",
                                            "line %1, item %2: invalid value \"%3\"")
                                  .arg(linea)
                                  .arg(item)
                                  .arg(CitaTexto(t)));
  };
  Preferencias n = p;
  // Slots 0 (the marker) and 3 (the beep duration, a float) have no 16-bit target and are never
  // written through.
  qint16* enteros2[] = {nullptr, &n.PulsosMetro, &n.VariacionPulsos, nullptr, &n.SonidoAlto, &n.SonidoBajo};
  for (int i = 1; i < 6; ++i) {
    const auto x = numeroFichero(v.Linea2[i]);
    if (!x) return falla(2, i + 1, v.Linea2[i]);
    if (i == 3) {
      n.DuracionPitido = static_cast<float>(*x);
      continue;
    }
    const auto e = entero16(*x);
    if (!e) return falla(2, i + 1, v.Linea2[i]);
    *enteros2[i] = *e;
  }
  // A text in the number form of the machine that wrote it, which may not be this one.
  const auto constante = Numeros::leeDecimal(v.Linea3[0]);
  if (!constante) return falla(3, 1, v.Linea3[0]);
  n.ConstantePrefe = static_cast<float>(*constante);
  // The text size is kept whole: a fraction written there does not survive.
  const auto tam = numeroFichero(v.Linea3[1]);
  const auto tamEntero = tam ? entero16(*tam) : std::nullopt;
  // A text size outside 16 bits is refused rather than clamped.
  if (!tamEntero) return falla(3, 2, v.Linea3[1]);
  n.TamTexto = *tamEntero;
  qint16* enteros3[] = {&n.TamTextoEntero, &n.ReservaPrefe};
  for (int i = 2; i < 4; ++i) {
    const auto x = numeroFichero(v.Linea3[i]);
    const auto e = x ? entero16(*x) : std::nullopt;
    if (!e) return falla(3, i + 1, v.Linea3[i]);
    *enteros3[i - 2] = *e;
  }
  // All nine values are converted; only now does `p` change.
  p = n;
  return Resultado::Bien();
}

Resultado LeeColorZV(const QString& dirPref, Preferencias& p) {
  return leeFichero(rutaDe(dirPref, "ColorZV"), [&](LectorRegistro& l) {
    Preferencias n = p;
    // Each colour goes back into its three boxes in the same box order that DatosColorZV writes.
    for (int primera : kCajasColorZV) n.PonColorEnCajas(primera, leeColor(l));
    p = n;
    return Resultado::Bien();
  });
}

Resultado LeeColorSyntonic(const QString& dirPref, Preferencias& p) {
  const QString ruta = rutaDe(dirPref, "ColorSyntonic");
  return leeFichero(ruta, [&](LectorRegistro& l) {
    Preferencias n = p;
    // The count line holds the last index, so -1 is an empty list and UltColorSyn + 1 records
    // follow.
    n.UltColorSyn = l.leeEntero16();
    l.leeTexto();  // the date of the write, not used
    // Checked before the loop so that no index passes the array end; the message gives counts, for
    // example 6 for an index of 5.
    if (n.UltColorSyn < -1 || n.UltColorSyn > Preferencias::kUltColorSynMax)
      return errorFormato(ruta, Idioma::Elige("%1 colores; caben como mucho %2", "%1 colours; at most %2 fit")
                                    .arg(n.UltColorSyn + 1)
                                    .arg(Preferencias::kUltColorSynMax + 1));
    for (int j = 0; j <= n.UltColorSyn; ++j) {
      n.NombresSyn[j] = l.leeTexto();
      n.ColoresSyn[j] = leeColor(l);
    }
    p = n;
    return Resultado::Bien();
  });
}

Resultado LeeColorNormal(const QString& dirPref, Preferencias& p) {
  const QString ruta = rutaDe(dirPref, "ColorNormal");
  return leeFichero(ruta, [&](LectorRegistro& l) {
    Preferencias n = p;
    n.UltColorNormal = l.leeEntero16();
    l.leeTexto();  // the date of the write, not used
    if (n.UltColorNormal < -1 || n.UltColorNormal > Preferencias::kUltColorNormalMax)
      return errorFormato(ruta, Idioma::Elige("%1 colores; caben como mucho %2", "%1 colours; at most %2 fit")
                                    .arg(n.UltColorNormal + 1)
                                    .arg(Preferencias::kUltColorNormalMax + 1));
    // Reads exactly UltColorNormal + 1 colours; any records after them are not read.
    for (int j = 0; j <= n.UltColorNormal; ++j) n.ColoresNormal[j] = leeColor(l);
    p = n;
    return Resultado::Bien();
  });
}

Resultado LeeColor0(const QString& dirPref, Preferencias& p) {
  const QString ruta = rutaDe(dirPref, "Color0");
  return leeFichero(ruta, [&](LectorRegistro& l) {
    // The three colours go into the palette rows right after the last loaded one, so
    // LeeColorNormal must run first: with UltColorNormal at 5 they fill rows 6, 7 and 8.
    const int primera = p.UltColorNormal + 1;
    // All three rows must lie inside the palette, so primera + 2 has to be below kFilasNormal.
    if (primera < 0 || primera + 2 >= Preferencias::kFilasNormal)
      return errorFormato(ruta, Idioma::Elige("no caben tras %1 colores de la paleta",
                                              "they do not fit after %1 colours of the palette")
                                    .arg(primera));
    ColorRGB c[3];
    // All three colours are read before any row is written, so a short file leaves the palette as
    // it was; `p` is written directly because nothing can fail after this point.
    for (ColorRGB& x : c) x = leeColor(l);
    for (int i = 0; i < 3; ++i) p.ColoresNormal[primera + i] = c[i];
    return Resultado::Bien();
  });
}

}  // namespace FicherosPreferencias
