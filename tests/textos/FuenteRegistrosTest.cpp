/*
 * Checks that FuenteRegistros rewrites a UTF-8 source of comma-separated records into the suite's
 * bytes. It drops the # comment lines, ends each record with CRLF and converts texts to
 * Windows-1252. A malformed source fails with a message that locates the fault and leaves no data.
 */
#include <gtest/gtest.h>

#include "FuenteRegistros.h"
#include "suite/RegistroTexto.h"

namespace {

TEST(FuenteRegistros, ReescribeLosRegistrosEnLaFormaDeLaSuite) {
  FuenteRegistros f;
  ASSERT_TRUE(f.lee(
      "# ajustes\n\"102\",\"57\",#FALSE#,0,\"\"\n#\n\"1\",60,1,50,900,500\n-3,1.25,#TRUE#,\"Ñu, sí\"\n"));
  EXPECT_EQ(f.registros(), 3);
  // Three records remain; Ñ and í become the single bytes D1 and ED.
  EXPECT_EQ(f.datos(), QByteArray("\"102\",\"57\",#FALSE#,0,\"\"\r\n"
                                  "\"1\",60,1,50,900,500\r\n"
                                  "-3,1.25,#TRUE#,\"\xD1u, s\xED\"\r\n"));
  // The output reads back through LectorRegistro, starting with the first quoted text.
  LectorRegistro l(f.datos());
  EXPECT_EQ(l.leeTexto(), "102");
}

struct CasoMalo {
  const char* nombre;
  const char* fuente;
  const char* mensaje;
};

class FuenteRegistrosMala : public ::testing::TestWithParam<CasoMalo> {};

TEST_P(FuenteRegistrosMala, SeRechazaYDiceDonde) {
  FuenteRegistros f;
  const Resultado r = f.lee(GetParam().fuente);
  ASSERT_FALSE(r) << GetParam().nombre;
  EXPECT_NE(r.mensaje.indexOf(QString::fromUtf8(GetParam().mensaje)), -1) << r.mensaje.toStdString();
  EXPECT_TRUE(f.datos().isEmpty());
}

// Each case's third field is searched for inside the error message, and its first field names the
// test instance.
INSTANTIATE_TEST_SUITE_P(
    Casos, FuenteRegistrosMala,
    ::testing::Values(CasoMalo{"blanco_tras_coma", "1, 2\n", "línea 1: elemento 2"},
                      CasoMalo{"coma_final", "1,2,\n", "elemento 3"},
                      CasoMalo{"texto_sin_comillas", "1,abc\n", "«abc» no es un texto"},
                      CasoMalo{"comilla_sin_cerrar", "\"abc\n", "falta la comilla de cierre"},
                      CasoMalo{"comilla_dentro", "\"a\"b\",1\n", "comillas dobles"},
                      CasoMalo{"no_cabe_en_1252", "2,\"\xE2\x86\x92\"\n", "no existe en Windows-1252"},
                      CasoMalo{"numero_con_coma_decimal", "\"x\"\n1;5\n", "línea 2"},
                      CasoMalo{"logico_en_minusculas", "#true#\n", "no es un texto"},
                      CasoMalo{"sin_registros", "# nada\n", "ningún registro"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
