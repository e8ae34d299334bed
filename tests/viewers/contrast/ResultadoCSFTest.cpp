#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "FicheroCSF.h"
#include "platform/Numeros.h"
#include "suite/RegistroTexto.h"
#include "viewers/contrast/ResultadoCSF.h"

namespace {

class ResultadoCSFTest : public ::testing::Test {
 protected:
  void SetUp() override { Numeros::fijaSeparadorMaquina('.'); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  static ResultadoCSF lee(const QByteArray& datos) {
    LectorRegistro r(datos);
    return ResultadoCSF::Lee(r);
  }
  static bool falla(const QByteArray& datos) {
    try {
      lee(datos);
    } catch (const ErrorRegistro&) {
      return true;
    }
    return false;
  }
};

TEST_F(ResultadoCSFTest, LeeLasCincoSensibilidadesYElValorFinal) {
  const ResultadoCSF d = lee(FicheroCSF{}.datos());
  EXPECT_FLOAT_EQ(d.Sensib[1], 20.5f);
  EXPECT_FLOAT_EQ(d.Sensib[2], 45.f);
  EXPECT_FLOAT_EQ(d.Sensib[3], 60.25f);
  EXPECT_FLOAT_EQ(d.Sensib[4], 30.f);
  EXPECT_FLOAT_EQ(d.Sensib[5], 12.6f);
  EXPECT_EQ(d.Sensib[0], 0.f);
  EXPECT_EQ(d.ValorFinal, "17");
  EXPECT_EQ(d.ValorEntero(), 17);
}

TEST_F(ResultadoCSFTest, FilasQueFaltanQuedanACero) {
  for (int filas : {0, 3, -2}) {
    FicheroCSF f;
    f.R = QByteArray::number(filas);
    f.sensib = f.sensib.mid(0, std::max(filas, 0));
    const ResultadoCSF d = lee(f.datos());
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(d.Sensib[j], j <= filas ? lee(FicheroCSF{}.datos()).Sensib[j] : 0.f) << filas << ' ' << j;
  }
}

// The grid block is skipped by its counts, so the item that follows is taken as the final
// value only when G1 is negative; an extra item after it would be read when a count is
// wrong, and a missing one would cut the file short.
TEST_F(ResultadoCSFTest, BloqueDeRejillaSegunSusTamanos) {
  struct Caso {
    int G1, G2;
    QByteArray valor;
  } casos[] = {{0, 0, "0"},   {0, 7, "0"},    {2, 3, "0"}, {-2, 3, "17"},
               {-1, 0, "17"}, {-1, -4, "17"}, {3, -1, "0"}};
  for (const Caso& c : casos) {
    FicheroCSF f;
    f.G1 = c.G1;
    f.G2 = c.G2;
    const QByteArray datos = f.datos();
    EXPECT_EQ(lee(datos).ValorFinal, c.valor) << c.G1 << ',' << c.G2;
    if (c.G1 < 0) {
      // One item fewer and the final value is missing.
      QByteArray corto = datos.left(datos.lastIndexOf("17"));
      EXPECT_TRUE(falla(corto)) << c.G1 << ',' << c.G2;
    }
  }
}

TEST_F(ResultadoCSFTest, GMenosDosTresSaltaVeintitresElementos) {
  // 23 items, then the value: the 24th item after G1, G2.
  QByteArray d = "\"A\",1,\"0\"\r\n0\r\n-2,3\r\n";
  for (int i = 1; i <= 23; ++i) d += QByteArray::number(i) + "\r\n";
  d += "\"41.5\"\r\n999\r\n";
  EXPECT_EQ(lee(d).ValorFinal, "42");  // nearest, halves to even
}

TEST_F(ResultadoCSFTest, ValorFinalRedondeadoAlPar) {
  for (auto [texto, valor] : std::initializer_list<std::pair<QByteArray, QByteArray>>{
           {"2.5", "2"}, {"3.5", "4"}, {"-0.4", "0"}, {"\"12\"", "12"}, {"-32768", "-32768"}}) {
    FicheroCSF f;
    f.valorFinal = texto;
    EXPECT_EQ(lee(f.datos()).ValorFinal, valor) << texto.constData();
  }
}

// A sensitivity written on either kind of machine keeps its value on both.
TEST_F(ResultadoCSFTest, LaSensibilidadConCualquierSeparador) {
  const std::pair<const char*, float> casos[] = {{"\"12,5\"", 12.5f},
                                                 {"\"12.5\"", 12.5f},
                                                 {"\"0,75\"", 0.75f},
                                                 {"\"1.000,5\"", 1000.5f},
                                                 {"\"125\"", 125}};
  for (char separador : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(separador);
    for (const auto& [texto, valor] : casos) {
      FicheroCSF f;
      f.sensib[0] = texto;
      EXPECT_FLOAT_EQ(lee(f.datos()).Sensib[1], valor) << texto << " on a '" << separador << "' machine";
    }
  }
}

TEST_F(ResultadoCSFTest, FicherosQueNoSeLeen) {
  struct Caso {
    const char* que;
    std::function<void(FicheroCSF&)> cambia;
  } casos[] = {
      {"22 líneas de texto",
       [](FicheroCSF& f) {
         f.C = "22";
         f.lineas = QList<QByteArray>(22, "l");
       }},
      {"C no es un número", [](FicheroCSF& f) { f.C = "dos"; }},
      {"C fuera de 16 bits", [](FicheroCSF& f) { f.C = "40000"; }},
      {"seis filas",
       [](FicheroCSF& f) {
         f.R = "6";
         f.sensib.append("\"1\"");
       }},
      {"R es un texto", [](FicheroCSF& f) { f.R = "\"cinco\""; }},
      {"sensibilidad no numérica", [](FicheroCSF& f) { f.sensib[2] = "\"alta\""; }},
      {"sensibilidad vacía", [](FicheroCSF& f) { f.sensib[2] = "\"\""; }},
      {"sensibilidad fuera de precisión simple", [](FicheroCSF& f) { f.sensib[4] = "\"1e39\""; }},
      {"valor final no numérico", [](FicheroCSF& f) { f.valorFinal = "\"bien\""; }},
      {"valor final fuera de 16 bits", [](FicheroCSF& f) { f.valorFinal = "32768"; }},
      {"faltan filas", [](FicheroCSF& f) { f.sensib = f.sensib.mid(0, 2); }},
  };
  for (const Caso& c : casos) {
    FicheroCSF f;
    c.cambia(f);
    EXPECT_TRUE(falla(f.datos())) << c.que;
  }
  EXPECT_TRUE(falla(""));
  EXPECT_FALSE(falla(QByteArray(FicheroCSF{}.datos()) + "1,2,3,\"de más\"\r\n"));
  FicheroCSF veintiuna;
  veintiuna.C = "21";
  veintiuna.lineas = QList<QByteArray>(21, "l");
  EXPECT_FALSE(falla(veintiuna.datos()));
}

TEST_F(ResultadoCSFTest, CortadoEnCualquierPuntoFalla) {
  const QByteArray datos = FicheroCSF{}.datos();
  // Every cut before the final value's last digit leaves an item missing or changes it.
  const qsizetype fin = datos.lastIndexOf("17");
  for (qsizetype n = 0; n < fin; ++n) {
    if (datos[n] != ',' && datos[n] != '\n') continue;  // cut at item boundaries
    EXPECT_TRUE(falla(datos.left(n))) << n;
  }
}

// Random and mutated files: the reader must end with a record or an ErrorRegistro, never
// crash, hang or read past the data.
TEST_F(ResultadoCSFTest, FicherosAleatoriosYMutados) {
  QRandomGenerator azar(20261216);
  const QByteArray base = FicheroCSF{}.datos();
  const QByteArray alfabeto = "0123456789-.,\"\r\n e#ABZ";
  for (int vuelta = 0; vuelta < 3000; ++vuelta) {
    QByteArray d;
    if (vuelta % 3 == 0) {
      d.resize(azar.bounded(200));
      for (char& c : d) c = alfabeto[azar.bounded(static_cast<int>(alfabeto.size()))];
    } else {
      d = base;
      for (int m = azar.bounded(1, 6); m > 0; --m) {
        const int pos = azar.bounded(static_cast<int>(d.size()));
        switch (azar.bounded(3)) {
          case 0:
            d[pos] = alfabeto[azar.bounded(static_cast<int>(alfabeto.size()))];
            break;
          case 1:
            d.remove(pos, 1);
            break;
          default:
            d.insert(pos, alfabeto[azar.bounded(static_cast<int>(alfabeto.size()))]);
        }
      }
    }
    try {
      const ResultadoCSF r = lee(d);
      bool ok = false;
      r.ValorFinal.toShort(&ok);
      EXPECT_TRUE(ok) << d.constData();
    } catch (const ErrorRegistro&) {
    }
  }
}

}  // namespace
