// The files of the preferences folder that ship with the suite, as the build generates them.

#include <gtest/gtest.h>

#include <QFile>

#include "suite/RegistroTexto.h"

namespace {

QByteArray leeGenerado(const char* nombre) {
  QFile f(QStringLiteral(ZEL_PREF_GENERADOS "/") + QLatin1String(nombre));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
  return f.readAll();
}

TEST(FicherosPref, ComunesTieneExactamenteLasDosLineasDelPrimerArranque) {
  EXPECT_EQ(leeGenerado("Comunes"), QByteArray("\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n"));
}

TEST(FicherosPref, LosVisoresTomanElIdiomaDelCuartoElemento) {
  LectorRegistro l(leeGenerado("Comunes"));
  l.leeTexto();
  l.leeTexto();
  l.leeLogico();
  EXPECT_EQ(l.leeEntero16(), 0);
  EXPECT_EQ(l.leeTexto(), "");
}

TEST(FicherosPref, Color0TieneSeisColoresDeLosAnaglifos) {
  const QByteArray datos = leeGenerado("Color0");
  EXPECT_EQ(datos, QByteArray("86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n"));
  // ZEL_Test reads lines 1 to 3 as three colours; the file holds six and nothing more.
  LectorRegistro l(datos);
  for (int i = 0; i < 18; ++i) {
    const qint16 v = l.leeEntero16();
    EXPECT_TRUE(v >= 0 && v <= 255) << i;
  }
  EXPECT_TRUE(l.fin());
}

}  // namespace
