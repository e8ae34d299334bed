#include <gtest/gtest.h>

#include <QSignalSpy>

#include "SuiteComoInstalada.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "shell/ui/FormVT.h"

namespace {

struct Respuestas {
  Respuestas() {
    CuadroMensaje::fijaRespondedor([this](const QString& t) {
      textos << t;
      return CuadroMensaje::Respuesta::Aceptar;
    });
  }
  ~Respuestas() { CuadroMensaje::quitaRespondedor(); }
  QStringList textos;
};

void instala(const SuiteTemporal& s) { instalaSuite(s); }

}  // namespace

TEST(FormVT, ArrancaEnDosTiempos) {
  SuiteTemporal s;
  instala(s);
  Respuestas r;
  FormVT f(s.raiz());
  EXPECT_FALSE(f.iniciado()) << "the second stage waits for the timer";
  EXPECT_TRUE(s.existe("Resul/Pacientes")) << "the load stage creates the results folder";
  QSignalSpy fin(&f, &FormVT::inicioTerminado);
  f.show();
  ASSERT_TRUE(fin.wait(5000));
  EXPECT_TRUE(f.iniciado());
  EXPECT_TRUE(f.errorFatal().ok());
  EXPECT_TRUE(s.existe("Pref/Clave")) << "the first run wrote the preferences folder";
  EXPECT_EQ(f.findChild<QWidget*>("Portada")->isVisible(), false);
  EXPECT_TRUE(r.textos.isEmpty());
}

// Given a place, the window shows itself with the cover before the screens are built; the
// start-up then runs as when the caller shows it, and ends with the menu and no cover.
TEST(FormVT, ConLugarSeMuestraConLaPortadaAntesDeConstruirLasPantallas) {
  SuiteTemporal s;
  instala(s);
  Respuestas r;
  FormVT f(s.raiz(), QRect(0, 0, 1280, 720));
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.iniciado()) << "the second stage still waits for the timer";
  auto* portada = f.findChild<QWidget*>("Portada");
  ASSERT_TRUE(portada);
  EXPECT_TRUE(portada->isVisible());
  for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == portada) continue;
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString() << " shows under the cover";
  }
  QSignalSpy fin(&f, &FormVT::inicioTerminado);
  ASSERT_TRUE(fin.wait(5000));
  EXPECT_TRUE(f.iniciado());
  EXPECT_FALSE(portada->isVisible());
  EXPECT_TRUE(f.findChild<QWidget*>("FrmMenu")->isVisible());
  EXPECT_TRUE(r.textos.isEmpty());
}

TEST(FormVT, RegistroDanadoSeAnunciaYTermina) {
  SuiteTemporal s;
  instala(s);
  s.escribe("Resultados/Pacientes", "basura");
  Respuestas r;
  FormVT f(s.raiz());
  QSignalSpy fin(&f, &FormVT::inicioTerminado);
  f.show();
  ASSERT_TRUE(fin.wait(5000));
  EXPECT_FALSE(f.iniciado());
  ASSERT_EQ(r.textos.size(), 1);
  EXPECT_TRUE(r.textos[0].contains("Pacientes"));
  EXPECT_EQ(s.lee("Resultados/Pacientes"), "basura");
}
