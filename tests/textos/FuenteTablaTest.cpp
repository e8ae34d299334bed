/*
 * Checks that FuenteTabla reads a UTF-8 source with an @indices range and one index<TAB>text line
 * per entry. It writes a table of the count, then each text quoted, CRLF-ended, in Windows-1252.
 * Parameterised cases require each malformed source to fail with a message fragment and keep no
 * texts. Plain tests check the bytes written and that they load back through TablaTextos.
 */
#include <gtest/gtest.h>

#include "FuenteTabla.h"
#include "suite/TablaTextos.h"

namespace {

// One rejected source, made of a name for the test instance, the UTF-8 source text, and the
// expected message fragment.
struct CasoMalo {
  const char* nombre;
  const char* fuente;
  const char* mensaje;  // part of the message that must name the fault
};

class FuenteTablaMala : public ::testing::TestWithParam<CasoMalo> {};

TEST_P(FuenteTablaMala, SeRechazaYDiceDonde) {
  FuenteTabla f;
  const Resultado r = f.lee(GetParam().fuente);
  ASSERT_FALSE(r) << GetParam().nombre;
  EXPECT_NE(r.mensaje.indexOf(QString::fromUtf8(GetParam().mensaje)), -1) << r.mensaje.toStdString();
  // A failed read keeps no texts, so a rejected source never yields a partial table.
  EXPECT_TRUE(f.textos().isEmpty());
}

// The cases cover the @indices header when it is missing, repeated, does not start at 0, or is too
// large for a 16-bit count. They also cover gaps and duplicates, stray quotes, characters with no
// Windows-1252 byte, control characters including a tab in the text, non-UTF-8 bytes, and unquoted
// trailing blanks or empty texts.
INSTANTIATE_TEST_SUITE_P(
    Casos, FuenteTablaMala,
    ::testing::Values(
        CasoMalo{"falta_indice", "@indices 0-3\n0\ta\n1\tb\n3\td\n", "faltan 1 índices: 2"},
        CasoMalo{"falta_el_ultimo", "@indices 0-2\n0\ta\n1\tb\n", "faltan 1 índices: 2"},
        CasoMalo{"duplicado", "@indices 0-1\n0\ta\n1\tb\n0\tc\n",
                 "línea 4: el índice 0 ya está en la línea 2"},
        CasoMalo{"duplicado_por_intervalo", "@indices 0-3\n0-2\t\"\"\n2\tx\n3\ty\n", "línea 3: el índice 2"},
        CasoMalo{"comilla_dentro", "@indices 0-0\n0\tdice \"hola\"\n", "línea 2: el texto contiene comillas"},
        CasoMalo{"comilla_dentro_entrecomillado", "@indices 0-0\n0\t\"a\"b\"\n", "comillas dobles"},
        CasoMalo{"comilla_sin_cerrar", "@indices 0-0\n0\t\"abc\n", "falta la comilla de cierre"},
        CasoMalo{"no_cabe_en_1252", "@indices 0-0\n0\tFlecha \xE2\x86\x92\n", "no existe en Windows-1252"},
        CasoMalo{"letra_fuera_de_1252", "@indices 0-0\n0\tKraków ā\n", "(U+0101)"},
        CasoMalo{"emoji", "@indices 0-0\n0\t\xF0\x9F\x98\x80\n", "no existe en Windows-1252"},
        CasoMalo{"control",
                 "@indices 0-0\n0\ta\x01"
                 "b\n",
                 "carácter de control U+0001"},
        CasoMalo{"tabulador_en_texto", "@indices 0-0\n0\ta\tb\n", "carácter de control U+0009"},
        CasoMalo{"no_utf8", "@indices 0-0\n0\tEspa\xF1ol\n", "línea 2: la línea no está en UTF-8"},
        CasoMalo{"blanco_final_sin_comillas", "@indices 0-0\n0\tPágina \n", "escríbalo entre comillas"},
        CasoMalo{"texto_ausente", "@indices 0-0\n0\t\n", "un texto vacío se escribe"},
        CasoMalo{"sin_tabulador", "@indices 0-0\n0 texto\n", "se esperaba «índice<TAB>texto»"},
        CasoMalo{"fuera_de_intervalo", "@indices 1-2\n0\ta\n1\tb\n2\tc\n", "línea 2: índice fuera de 1-2"},
        CasoMalo{"intervalo_con_texto", "@indices 0-1\n0-1\tx\n", "solo admite el texto vacío"},
        CasoMalo{"sin_indices", "0\ta\n", "falta «@indices»"},
        CasoMalo{"fichero_vacio", "", "falta «@indices»"},
        CasoMalo{"indices_repetido", "@indices 0-0\n@indices 0-0\n0\ta\n", "repetido"},
        CasoMalo{"base_rara", "@indices 2-5\n", "empieza en 0"},
        CasoMalo{"cuenta_de_16_bits", "@indices 0-40000\n", "el último índice"},
        CasoMalo{"directiva_desconocida", "@cuenta 3\n", "directiva desconocida"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(FuenteTabla, EscribeLaCuentaYUnTextoPorRegistroEnWindows1252) {
  FuenteTabla f;
  ASSERT_TRUE(
      f.lee("# comentario\n"
            "@indices 0-4\n"
            "\n"
            "0\tEspañol\n"
            "1\t\"Página \"\n"
            "2-3\t\"\"\n"
            "4\tMenú, uno\n"));
  EXPECT_EQ(f.primerIndice(), 0);
  EXPECT_EQ(f.tabla(),
            QByteArray("5\r\n\"Espa\xF1ol\"\r\n\"P\xE1gina \"\r\n\"\"\r\n\"\"\r\n\"Men\xFA, uno\"\r\n"));
}

TEST(FuenteTabla, ElOrdenDeLasLineasNoImportaYSeLeeComoTabla) {
  FuenteTabla f;
  // The input starts with a UTF-8 byte order mark and uses CRLF. Its lines come as 3, 1, 2, and
  // several tabs may separate an index from its text.
  ASSERT_TRUE(f.lee("\xEF\xBB\xBF@indices 1-3\r\n3\ttres\r\n1\tuno\r\n2\t\t\tdos, €\r\n"));
  EXPECT_EQ(f.primerIndice(), 1);
  TablaTextos t;
  // Indices from 1 land in order from position 0, and € becomes byte 80.
  ASSERT_TRUE(t.cargaDatos(f.tabla()));
  ASSERT_EQ(t.cuenta(), 3);
  EXPECT_EQ(t.texto(0), "uno");
  EXPECT_EQ(t.texto(1), "dos, \x80");
  EXPECT_EQ(t.texto(2), "tres");
}

TEST(FuenteTabla, LaAlmohadillaSinBlancoNoEsComentario) {
  FuenteTabla f;
  // Only # followed by a blank is a comment, so #0 is not one and the read fails.
  EXPECT_FALSE(f.lee("@indices 0-0\n#0\ta\n0\tb\n"));
}

}  // namespace
