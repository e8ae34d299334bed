#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "patients/DiarioCambios.h"
#include "platform/Reloj.h"
#include "suite/Cifrado.h"

TEST(DiarioCambios, RegistroDeAltaSeAnade) {
  SuiteTemporal s;
  Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(9, 5)));
  DiarioCambios d(s.ruta("Cam-2024-03"), "2024-03-05");
  d.CambioTipo = 1;
  d.CambioIndice = 7;
  d.CambioDato1 = Cifrado::CifraTexto("A12");
  d.CambioDato2 = Cifrado::CifraTexto("Ana");
  ASSERT_TRUE(d.GrabaCambio());
  Reloj::fija(QDateTime(QDate(2024, 4, 1), QTime(23, 59)));  // past midnight and month: same file, same date
  d.CambioTipo = 5;
  d.CambioIndice = 0;
  ASSERT_TRUE(d.GrabaCambio());
  Reloj::usaDelSistema();

  // The stored bytes, written out: "A12" and "Ana" scrambled are "F<5" and "Fyd".
  const QByteArray esperado =
      "\"2024-03-05\",\"09h05m\",1,7,\"F<5\",\"Fyd\",\"\"\r\n"
      "\"2024-03-05\",\"23h59m\",5,0,\"F<5\",\"Fyd\",\"\"\r\n";
  EXPECT_EQ(s.lee("Cam-2024-03"), esperado);
}
