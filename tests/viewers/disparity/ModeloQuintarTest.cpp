/*
 * Tests ModeloQuintar's texts and row formatting through a loaded Visor. linea writes one result
 * file, reads it with LeeFichero and formats the row in one of two layouts: signed, or magnitude
 * followed by a base text. Header and row strings are compared whole, so any change in a column
 * width shows up as a failure.
 */
#include <gtest/gtest.h>

#include "SuiteVisor.h"
#include "VisorCargadoPrueba.h"
#include "platform/Numeros.h"
#include "viewers/common/Visor.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

class ModeloQuintarTest : public VisorCargadoPrueba<ModeloQuintar> {
 protected:
  QByteArray linea(const FicheroDispar& f, bool signo) {
    // Each call overwrites the same file name, so calling it twice in one test formats the current
    // FicheroDispar both times.
    suite.escribeResultado("1234(2021-07-22)10h15m", f.datos());
    EXPECT_TRUE(visor.LeeFichero("1234(2021-07-22)10h15m"));
    return modelo.lineaFichero(visor.Fichero, signo);
  }
};

}  // namespace

// Quintar's title and check-box caption, after the shell's texts.
TEST_F(ModeloQuintarTest, TituloYCaptionDelSigno) {
  EXPECT_EQ(visor.Etiqueta, "G122");
  EXPECT_EQ(visor.Caption, "I73 (G122)");
  EXPECT_EQ(modelo.TituloHoja, "G122");
  EXPECT_EQ(modelo.CaptionSigno, "G299");
}

// The language files must reach General 299 and Idioma 410, no further.
TEST(ModeloQuintar, TextosQueNecesita) {
  const struct {
    int general, idioma;
    bool bien;
  } casos[] = {{299, 410, true}, {298, 410, false}, {299, 409, false}};
  for (const auto& c : casos) {
    SuiteVisor s(c.general, c.idioma);
    ModeloQuintar modelo;
    Visor visor(modelo);
    visor.CargaCarpetas(s.carpetaPrograma());
    // LeeNIdioma succeeds in every case; only CargaIdioma depends on how long the language files
    // are.
    ASSERT_TRUE(visor.LeeNIdioma());
    EXPECT_EQ(static_cast<bool>(visor.CargaIdioma()), c.bien) << c.general << ' ' << c.idioma;
  }
}

TEST_F(ModeloQuintarTest, TextosDeBaseYCabeceras) {
  // The third base text is empty in both arrays.
  EXPECT_EQ(modelo.TextosBaseH, (std::array<QByteArray, 3>{"I271", "I270", ""}));
  EXPECT_EQ(modelo.TextosBaseV, (std::array<QByteArray, 3>{"I268", "I267", ""}));
  // Slots 19 and 21 hold the signed layout's two header lines, and 20 and 22 the magnitude
  // layout's. lineasCabecera(true) returns the first pair and false the second.
  EXPECT_EQ(modelo.Cabecera[1], "I278");
  EXPECT_EQ(modelo.Cabecera[19].size(), 89);
  EXPECT_EQ(modelo.Cabecera[20].size(), 97);
  EXPECT_EQ(modelo.Cabecera[21],
            "  ID            G287      G288     D(cm)    I410       I80           I410       I80");
  EXPECT_EQ(
      modelo.Cabecera[22],
      "  ID            G287      G288     D(cm)    I410    I80         Base     I410    I80         Base");
  EXPECT_EQ(modelo.lineasCabecera(true), (QList<QByteArray>{modelo.Cabecera[19], modelo.Cabecera[21]}));
  EXPECT_EQ(modelo.lineasCabecera(false), (QList<QByteArray>{modelo.Cabecera[20], modelo.Cabecera[22]}));
}

TEST_F(ModeloQuintarTest, LineaConSignoYConMagnitud) {
  const FicheroDispar f;  // DisparH -1.25 with base 1, DisparV 0.5 with base 0
  // In the magnitude layout -1.25 prints as 1.25 followed by I270, which is TextosBaseH[1] for
  // base 1. The vertical 0.50 with base 0 is followed by I268, which is TextosBaseV[0].
  EXPECT_EQ(linea(f, true),
            " 1234        2021/07/22  10h15m      40        3        -1.25          -2         0.50");
  EXPECT_EQ(
      linea(f, false),
      " 1234        2021/07/22  10h15m      40        3       1.25     I270       -2       0.50     I268");
}

TEST_F(ModeloQuintarTest, DisparidadCeroSinTextoDeBase) {
  FicheroDispar f;
  f.disparV = "0";
  f.baseV = "1";
  // A zero disparity leaves its base field blank even though its base is 1.
  EXPECT_TRUE(linea(f, false).endsWith("       -2       0.00         "));
}

TEST_F(ModeloQuintarTest, SeparadorDecimalDeLaMaquina) {
  // With ',' as the machine separator, both layouts write their decimals with a comma.
  Numeros::fijaSeparadorMaquina(',');
  const FicheroDispar f;
  EXPECT_TRUE(linea(f, true).contains("        -1,25")) << linea(f, true).constData();
  EXPECT_TRUE(linea(f, false).contains("       1,25     I270"));
}

TEST_F(ModeloQuintarTest, CamposDemasiadoLargosSeEscribenEnteros) {
  FicheroDispar f;
  f.disparH = "1e11";  // 99999997952 in single precision: 14 characters for a field of 13
  const QByteArray l = linea(f, true);
  // Written whole and one blank apart; the next field is back in its column.
  EXPECT_TRUE(l.contains("        3 99999997952.00        -2")) << l.constData();
}
