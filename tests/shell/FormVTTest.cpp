#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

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

// Watches the whole application for the menu's first paint and, on the next turn of the
// loop, runs what the test gives it. Installed before the window, it sees each event after
// the window's own watchers.
class TrasPrimerCuadro : public QObject {
 public:
  explicit TrasPrimerCuadro(std::function<void()> accion) : accion_(std::move(accion)) {
    qApp->installEventFilter(this);
  }
  ~TrasPrimerCuadro() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* objeto, QEvent* ev) override {
    if (!visto && ev->type() == QEvent::Paint && objeto->objectName() == QLatin1String("FrmMenu")) {
      visto = true;
      QMetaObject::invokeMethod(this, accion_, Qt::QueuedConnection);
    }
    return false;
  }
  bool visto = false;

 private:
  std::function<void()> accion_;
};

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

// Patient management and the preferences are not built before the menu's first frame; they
// are built after it, or at once when the examiner presses a key or clicks first. Either way
// they lie in the window's layers where they always did, and the management screen shows the
// patient the start-up took over from the last test program.
TEST(FormVT, PantallasOcultasSeConstruyenTrasElPrimerCuadro) {
  enum class Accion { Ninguna, Tecla, Clic };
  struct Caso {
    const char* nombre;
    Accion accion;
  };
  const Caso casos[] = {{"nothing", Accion::Ninguna}, {"a key", Accion::Tecla}, {"a click", Accion::Clic}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SuiteTemporal s;
    instala(s);
    Respuestas r;
    {
      // The first run writes the preference files, the handed-back patient among them.
      FormVT primera(s.raiz());
      QSignalSpy fin(&primera, &FormVT::inicioTerminado);
      primera.show();
      ASSERT_TRUE(fin.wait(5000));
    }
    s.escribe("Pref/Programa", "\"A12\",\"\",\"#TRUE#\"\r\n");

    bool finAntesDelCuadro = true, antesDeActuar = true, alActuar = false;
    std::unique_ptr<FormVT> f;
    const auto existen = [&f] {
      return f->findChild<QWidget*>("PantallaGestion") && f->findChild<QWidget*>("PantallaPreferencias");
    };
    TrasPrimerCuadro tras([&] {
      antesDeActuar =
          f->findChild<QWidget*>("PantallaGestion") || f->findChild<QWidget*>("PantallaPreferencias");
      auto* menu = f->findChild<QWidget*>("FrmMenu");
      if (c.accion == Accion::Tecla) QTest::keyClick(menu, Qt::Key_Shift);
      if (c.accion == Accion::Clic) QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
      alActuar = existen();
    });
    f = std::make_unique<FormVT>(s.raiz());
    QSignalSpy fin(f.get(), &FormVT::inicioTerminado);
    f->show();
    QObject::connect(f.get(), &FormVT::inicioTerminado, [&] { finAntesDelCuadro = !tras.visto; });
    ASSERT_TRUE(fin.wait(5000));
    ASSERT_TRUE(tras.visto) << "the menu was never painted";
    EXPECT_FALSE(finAntesDelCuadro) << "the start-up ended before the menu was drawn";
    EXPECT_FALSE(antesDeActuar) << "a hidden screen was built before the menu's first frame";
    if (c.accion != Accion::Ninguna) {
      EXPECT_TRUE(alActuar) << "the examiner's action came before the screens";
    }
    ASSERT_TRUE(existen());

    QStringList capas;
    for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (QStringList{"Portada", "FrmMenu", "PantallaGestion", "PantallaPreferencias", "Agenda",
                      "NuevoPaciente", "FrmClave", "Mensaje"}
              .contains(w->objectName()))
        capas << w->objectName();
    EXPECT_EQ(capas, (QStringList{"Portada", "FrmMenu", "PantallaGestion", "PantallaPreferencias", "Agenda",
                                  "NuevoPaciente", "FrmClave", "Mensaje"}));
    auto* tdni = f->findChild<QLineEdit*>("TDNI");
    ASSERT_TRUE(tdni);
    EXPECT_EQ(tdni->text(), "A12");
    EXPECT_TRUE(r.textos.isEmpty()) << r.textos.join(" | ").toStdString();
  }
}
