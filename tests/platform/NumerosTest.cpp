#include <gtest/gtest.h>

#include "platform/Numeros.h"

using namespace Numeros;

class NumerosTest : public ::testing::Test {
 protected:
  void TearDown() override { usaSeparadorDelSistema(); }
};

TEST_F(NumerosTest, DecideSeparadoresSegunMaquina) {
  fijaSeparadorMaquina('.');
  EXPECT_EQ(decideSeparadores().SepDec, '.');
  EXPECT_EQ(decideSeparadores().SepOtro, ',');
  // A decimal comma machine reads "1.00" as one hundred.
  fijaSeparadorMaquina(',');
  EXPECT_EQ(*convierte("1.00"), 100.0);
  EXPECT_EQ(decideSeparadores().SepDec, ',');
  EXPECT_EQ(decideSeparadores().SepOtro, '.');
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
