// What the start-up tells the user when the installation lacks its preferences folder: the
// file that stopped the reading of the settings once, then which installed files are gone
// and that reinstalling the suite brings them back, in the suite's language.
#include <gtest/gtest.h>

#include <QDir>

#include "PruebaFechaFija.h"
#include "SuiteComoInstalada.h"
#include "SuiteTemporal.h"
#include "shell/Arranque.h"

namespace {

class ArranqueAvisos : public PruebaFechaFija {};

}  // namespace

TEST_F(ArranqueAvisos, SinPrefSeDiceUnaVezYSeAconsejaReinstalar) {
  SuiteTemporal s;
  instalaSuite(s, "Ruiz");
  ASSERT_TRUE(QDir(s.ruta("Pref")).removeRecursively());
  ServiciosZEL e;
  ASSERT_TRUE(Arranque::CargaInicial(e, s.raiz()));
  const Arranque::Inicio i = Arranque::IniciaPrograma(e);
  ASSERT_TRUE(i.fatal) << i.fatal.mensaje.toStdString();
  const QString color0 = QDir::toNativeSeparators(s.ruta("Pref/Color0"));
  EXPECT_TRUE(i.aviso.startsWith("Error: 4\r")) << i.aviso.toStdString();
  EXPECT_EQ(i.aviso.count("No se puede leer el fichero " + color0), 1) << i.aviso.toStdString();
  EXPECT_FALSE(i.aviso.contains("Tampoco")) << "the same failure is not told again";
  EXPECT_TRUE(
      i.aviso.contains(QStringLiteral("Faltan ficheros que se instalan con la suite en la carpeta %1: "
                                      "Color0, Idiomas, General0.\rZEL Test sigue con los valores y los "
                                      "textos de fábrica. Reinstale la suite para recuperarlos.")
                           .arg(QDir::toNativeSeparators(s.ruta("Pref")))))
      << i.aviso.toStdString();
}

// Language files missing alone fall back on the built-in texts without a message.
TEST_F(ArranqueAvisos, SoloSinTextosNoDiceNada) {
  SuiteTemporal s;
  instalaSuite(s, "Ruiz");
  s.escribe("Pref/Idiomas", "1\r\n\"Espa\xF1ol\"\r\n");
  s.escribe("Pref/Comunes", "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  ServiciosZEL e;
  ASSERT_TRUE(Arranque::CargaInicial(e, s.raiz()));
  const Arranque::Inicio i = Arranque::IniciaPrograma(e);
  ASSERT_TRUE(i.fatal) << i.fatal.mensaje.toStdString();
  EXPECT_TRUE(i.aviso.isEmpty()) << i.aviso.toStdString();
}
