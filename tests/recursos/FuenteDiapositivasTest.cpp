/*
 * Tests LeeFuenteDiapositivas, which parses a line-based slide source into a FuenteDiapositivas:
 * '@' header keys for size, page tab, footer and navigation, '===' slide titles and the elements
 * under them. One test covers an element of each kind, one the defaults with no header, and one
 * that malformed sources fail with FormatoIncorrecto and a message starting with the offending
 * line.
 */
#include <gtest/gtest.h>

#include "FuenteDiapositivas.h"

using Tipo = ElementoDiapositiva::Tipo;

TEST(FuenteDiapositivas, LeeCabeceraYElementosDeCadaClase) {
  // The source mixes a CRLF ending with LF ones and UTF-8 bytes for accented letters; the '#' line
  // and the blank line before the first slide add nothing.
  const QByteArray fuente =
      "# comentario\n"
      "@tamano 900x540\n"
      "@pestana no\n"
      "@pie Zel Test \xc2\xb7 Ayuda\n"
      "@navegacion Clic: siguiente\n"
      "\n"
      "=== Men\xc3\xba principal\n"
      "> Secci\xc3\xb3n\n"
      "Un p\xc3\xa1rrafo que sigue\r\n"
      "en la l\xc3\xadnea siguiente.\n"
      "\n"
      "Otro p\xc3\xa1rrafo.\n"
      "- una vi\xc3\xb1"
      "eta\n"
      "  que contin\xc3\xba"
      "a\n"
      "[Esc] cierra\n"
      "[@ImgAyuda1] ayuda\n"
      "! una nota\n"
      "@columna\n"
      "@figura teclado Clave\n"
      "=== Segunda\n"
      "Texto.\n";
  FuenteDiapositivas f;
  const Resultado r = LeeFuenteDiapositivas(fuente, f);
  ASSERT_TRUE(r.ok()) << qPrintable(r.mensaje);
  EXPECT_EQ(f.tamano, QSize(900, 540));
  EXPECT_FALSE(f.pestanaPagina);
  EXPECT_EQ(f.pie, QStringLiteral("Zel Test · Ayuda"));
  EXPECT_EQ(f.navegacion, QStringLiteral("Clic: siguiente"));
  ASSERT_EQ(f.diapositivas.size(), 2);

  const Diapositiva& d = f.diapositivas[0];
  EXPECT_EQ(d.titulo, QStringLiteral("Menú principal"));
  // A '>' line sets the slide's section instead of adding an element.
  EXPECT_EQ(d.seccion, QStringLiteral("Sección"));
  struct Esperado {
    Tipo tipo;
    const char* clave;
    const char* texto;
  };
  // A paragraph runs on over the next line joined by one space, the CRLF leaving no trace; an
  // indented line continues the bullet; '[key] text' gives a Tecla with its key, '!' a note,
  // '@figura name caption' a figure.
  const Esperado esperados[] = {
      {Tipo::Parrafo, "", "Un párrafo que sigue en la línea siguiente."},
      {Tipo::Parrafo, "", "Otro párrafo."},
      {Tipo::Vineta, "", "una viñeta que continúa"},
      {Tipo::Tecla, "Esc", "cierra"},
      {Tipo::Tecla, "@ImgAyuda1", "ayuda"},
      {Tipo::Nota, "", "una nota"},
      {Tipo::Columna, "", ""},
      {Tipo::Figura, "teclado", "Clave"},
  };
  ASSERT_EQ(d.elementos.size(), std::size(esperados));
  for (size_t i = 0; i < std::size(esperados); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.elementos[i].tipo, esperados[i].tipo);
    EXPECT_EQ(d.elementos[i].clave, QString::fromUtf8(esperados[i].clave));
    EXPECT_EQ(d.elementos[i].texto, QString::fromUtf8(esperados[i].texto));
  }
  // The second '===' ends the first slide, so only its one paragraph belongs to the second.
  EXPECT_EQ(f.diapositivas[1].elementos.size(), 1);
}

TEST(FuenteDiapositivas, SinCabeceraTomaLosValoresPorDefecto) {
  FuenteDiapositivas f;
  ASSERT_TRUE(LeeFuenteDiapositivas("=== Uno\nTexto.\n", f).ok());
  // With no header the size is 1200x675 and the page tab is on.
  EXPECT_EQ(f.tamano, QSize(1200, 675));
  EXPECT_TRUE(f.pestanaPagina);
}

// A typing error in a source must stop the build at its line, not reach a slide.
TEST(FuenteDiapositivas, LosErroresDicenSuLinea) {
  struct Caso {
    const char* fuente;
    const char* linea;
  };
  // Each case names where the message must start: text before the first '===', a size that is not
  // WxH or is refused, an unknown header key, an unaccepted page-tab value, an empty title, a
  // second '@columna' and an unknown '@' element.
  const Caso casos[] = {
      {"Texto suelto\n=== Uno\n", "línea 1"},          {"@tamano grande\n=== Uno\n", "línea 1"},
      {"@tamano 100x50\n=== Uno\n", "línea 1"},        {"@color azul\n=== Uno\n", "línea 1"},
      {"@pestana quizas\n=== Uno\n", "línea 1"},       {"=== Uno\nTexto\n===\n", "línea 3"},
      {"=== Uno\n@columna\nA\n@columna\n", "línea 4"}, {"=== Uno\n@imagen x\n", "línea 2"},
  };
  for (const Caso& c : casos) {
    FuenteDiapositivas f;
    const Resultado r = LeeFuenteDiapositivas(c.fuente, f);
    EXPECT_FALSE(r.ok()) << c.fuente;
    EXPECT_EQ(r.codigo, CodigoError::FormatoIncorrecto) << c.fuente;
    EXPECT_TRUE(r.mensaje.startsWith(QString::fromUtf8(c.linea)))
        << c.fuente << " -> " << qPrintable(r.mensaje);
  }
  FuenteDiapositivas f;
  // A source with no slide at all is also an error.
  EXPECT_FALSE(LeeFuenteDiapositivas("# solo un comentario\n", f).ok());
}
