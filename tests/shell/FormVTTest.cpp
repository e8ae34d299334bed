#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "SuiteComoInstalada.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "shell/ui/FormVT.h"
#include "window/ui/Colocacion.h"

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

// Patient management, the preferences, the new-patient box and the PIN pad are not built
// before the menu's first frame; they are built after it, or at once when the examiner
// presses a key or clicks first, even one that opens a box. Either way they lie in the
// window's layers where they always did, with the theme's colours, the language's captions
// and the menu's layout, the focus stays on the menu's key catcher, and the management
// screen shows the patient the start-up took over from the last test program.
TEST(FormVT, PantallasOcultasSeConstruyenTrasElPrimerCuadro) {
  enum class Accion { Ninguna, Tecla, Clic, Digito, BotonNuevo, IDNuevo };
  struct Caso {
    const char* nombre;
    Accion accion;
    const char* abierta;   // the box the action opens
    const char* devuelto;  // the patient handed back by the last test program
  };
  // With an unregistered patient handed back, a digit opens the new-patient box first.
  const Caso casos[] = {{"nothing", Accion::Ninguna, nullptr, "A12"},
                        {"a key", Accion::Tecla, nullptr, "A12"},
                        {"a click", Accion::Clic, nullptr, "A12"},
                        {"the digit 1", Accion::Digito, "FrmClave", ""},
                        {"the new-patient button", Accion::BotonNuevo, "NuevoPaciente", "A12"},
                        {"an unknown ID and Enter", Accion::IDNuevo, "NuevoPaciente", "A12"}};
  const QStringList ocultas{"PantallaGestion", "PantallaPreferencias", "NuevoPaciente", "FrmClave"};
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
    s.escribe("Pref/Programa", QStringLiteral("\"%1\",\"\",\"#TRUE#\"\r\n").arg(c.devuelto).toLatin1());

    bool finAntesDelCuadro = true, antesDeActuar = true, alActuar = false;
    std::unique_ptr<FormVT> f;
    const auto cuantas = [&] {
      int n = 0;
      for (const QString& o : ocultas) n += f->findChild<QWidget*>(o) != nullptr;
      return n;
    };
    TrasPrimerCuadro tras([&] {
      antesDeActuar = cuantas() > 0;
      auto* menu = f->findChild<QWidget*>("FrmMenu");
      auto* tdni2 = f->findChild<QLineEdit*>("TDNI2");
      switch (c.accion) {
        case Accion::Ninguna:
          break;
        case Accion::Tecla:
          QTest::keyClick(menu, Qt::Key_Shift);
          break;
        case Accion::Clic:
          QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
          break;
        case Accion::Digito:
          QTest::keyClick(f->focusWidget(), '1');
          break;
        case Accion::BotonNuevo:
          QTest::mouseClick(f->findChild<QWidget*>("Image1(0)"), Qt::LeftButton);
          break;
        case Accion::IDNuevo:
          tdni2->setFocus();
          QTest::keyClick(tdni2, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(tdni2, "Z99");
          QTest::keyClick(tdni2, Qt::Key_Return);
          break;
      }
      alActuar = cuantas() == ocultas.size();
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
    ASSERT_EQ(cuantas(), ocultas.size());
    auto* nuevo = f->findChild<QWidget*>("NuevoPaciente");
    auto* clave = f->findChild<QWidget*>("FrmClave");
    if (c.abierta) {
      EXPECT_TRUE(f->findChild<QWidget*>(c.abierta)->isVisible()) << c.abierta << " did not open";
    } else {
      EXPECT_FALSE(nuevo->isVisible());
      EXPECT_FALSE(clave->isVisible());
      ASSERT_TRUE(f->focusWidget());
      EXPECT_EQ(f->focusWidget()->objectName(), "Entra") << "the digit keys no longer reach the menu";
    }
    if (c.accion == Accion::IDNuevo) {
      EXPECT_EQ(f->findChild<QLineEdit*>("DNI2")->text(), "Z99");
    }

    // What the start-up gives the boxes: the captions, the layout and, until one opens (it
    // takes its opener's colour and comes to the top), the theme's colours and the layers.
    auto* frmNuevo = f->findChild<QGroupBox*>("FrmNuevo");
    EXPECT_EQ(frmNuevo->title(), Texto1252::aUnicode(f->servicios().Textos.Rotulos.value("FrmNuevo")));
    const QWidget* botonNuevo = f->findChild<QWidget*>("Nuevo");
    EXPECT_GE(nuevo->y(), botonNuevo->geometry().bottom()) << "the box is not below the menu's button";
    EXPECT_EQ(clave->size(), f->size()) << "the PIN pad does not cover the window";
    if (!c.abierta) {
      const auto& tema = f->servicios().Suite.ColoresTema;
      EXPECT_EQ(frmNuevo->palette().color(QPalette::Window), Colocacion::color(tema[2]));
      EXPECT_EQ(frmNuevo->palette().color(QPalette::WindowText), Colocacion::color(tema[1]));
      EXPECT_EQ(f->findChild<QLabel*>("Label8(1)")->palette().color(QPalette::WindowText),
                Colocacion::color(tema[1]));
      QStringList capas;
      for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QStringList{"Portada", "FrmMenu", "PantallaGestion", "PantallaPreferencias", "Agenda",
                        "NuevoPaciente", "FrmClave", "Mensaje"}
                .contains(w->objectName()))
          capas << w->objectName();
      EXPECT_EQ(capas, (QStringList{"Portada", "FrmMenu", "PantallaGestion", "PantallaPreferencias", "Agenda",
                                    "NuevoPaciente", "FrmClave", "Mensaje"}));
    }
    auto* tdni = f->findChild<QLineEdit*>("TDNI");
    ASSERT_TRUE(tdni);
    EXPECT_EQ(tdni->text(), c.accion == Accion::IDNuevo ? "Z99" : c.devuelto);
    EXPECT_TRUE(r.textos.isEmpty()) << r.textos.join(" | ").toStdString();
  }
}
