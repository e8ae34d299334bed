// The real ZEL_Test on a virtual X screen of 1280 x 720, driven by the mouse and keyboard as
// an examiner would: the preferences behind the PIN, a palette colour copied into the text
// colour, the slider dragged; then what the screen shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "SuiteTemporal.h"
#include "preferences/DeslizadorValores.h"
#include "shell/DisenoColores.h"
#include "shell/DisenoDeslizador.h"
#include "shell/DisenoPreferencias.h"
#include "suite/AjustesInstalacion.h"

namespace {

constexpr int kAncho = 1280, kAlto = 720;
constexpr double kTwipsPixel = 15;  // 96 dpi

template <class F>
bool espera(F condicion, int ms) {
  for (int t = 0; t < ms; t += 50) {
    if (condicion()) return true;
    QTest::qWait(50);
  }
  return condicion();
}

// The centre of a rectangle given in twips of the window, in pixels.
QPoint centro(const DisenoMenu::Rect& r) {
  return QPoint(qRound((r.Left + r.Width / 2) / kTwipsPixel), qRound((r.Top + r.Height / 2) / kTwipsPixel));
}

DisenoMenu::Rect dentro(const DisenoMenu::Rect& padre, const DisenoMenu::Rect& r) {
  return {padre.Left + r.Left, padre.Top + r.Top, r.Width, r.Height};
}

class Pantalla {
 public:
  // A display number nobody uses, so that no other screen of the machine gets our input.
  bool arranca() {
    for (int n = 150; n < 200; ++n) {
      const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
      if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
      display_ = QStringLiteral(":%1").arg(n);
      x_.start(QStringLiteral("Xvfb"),
               {display_, "-screen", "0", QStringLiteral("%1x%2x24").arg(kAncho).arg(kAlto), "-dpi", "96",
                "-nolisten", "tcp"});
      if (x_.waitForStarted(3000) && espera([&] { return QFile::exists(socket); }, 5000)) return true;
      x_.kill();
      x_.waitForFinished();
    }
    return false;
  }
  ~Pantalla() {
    x_.terminate();
    x_.waitForFinished(3000);
  }
  QProcessEnvironment entorno() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", display_);
    e.insert("QT_QPA_PLATFORM", "xcb");
    e.remove("WAYLAND_DISPLAY");
    return e;
  }
  void ejecuta(const QString& programa, const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(entorno());
    p.start(programa, args);
    p.waitForFinished(10000);
    QTest::qWait(150);
  }
  void xdotool(const QStringList& args) const { ejecuta(QStringLiteral("xdotool"), args); }
  void clic(QPoint p) const {
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    xdotool({"click", "1"});
    QTest::qWait(200);
  }

 private:
  QProcess x_;
  QString display_;
};

}  // namespace

TEST(ColoresE2E, ColorDeLaPaletaYDeslizadorEnElProgramaReal) {
  if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
    GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/prepara-sistema.sh installs them)";
  SuiteTemporal s;
  s.creaCarpeta("Programas/Exe");
  s.creaCarpeta("Binaural");
  s.creaCarpeta("Pref");
  s.escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  AjustesInstalacion a;
  a.ClaveInicial = "4821";
  a.ClaveAdmin = "1234";
  a.CodigoDoctor = "D1";
  a.ClaveDoctor = "5678";
  ASSERT_TRUE(a.graba(s.raiz()));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_TEST_EXE), s.ruta("ZEL_Test")));
  QFile::setPermissions(s.ruta("ZEL_Test"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  Pantalla x;
  ASSERT_TRUE(x.arranca());
  QProcess zel;
  zel.setProcessEnvironment(x.entorno());
  zel.start(s.ruta("ZEL_Test"), {});
  ASSERT_TRUE(zel.waitForStarted(5000));
  ASSERT_TRUE(espera([&] { return s.existe("Pref/ColorZV"); }, 15000));
  QTest::qWait(1500);
  const QByteArray prefeAntes = s.lee("Pref/PrefeZELV");

  // Menu entry 1 and the administrator's PIN open the preferences.
  x.xdotool({"key", "1"});
  QTest::qWait(500);
  x.xdotool({"type", "--delay", "80", "1234"});
  QTest::qWait(1500);

  // The layout the program computes for this window.
  const double A = kAncho * kTwipsPixel, H = kAlto * kTwipsPixel;
  DisenoMenu::Entrada en;
  en.AnchoForm = A;
  en.AltoForm = H;
  const DisenoMenu::Disposicion menu = DisenoMenu::MuestraMenu(en);
  const DisenoPreferencias::Disposicion d = DisenoPreferencias::MuestraPreferencias(menu, A, H);
  const DisenoMenu::Rect frmPrefe = d.FrmPrefe;
  const DisenoMenu::Rect paleta{frmPrefe.Left + d.FrmAnaglifo.Left,
                                frmPrefe.Top + d.FrmDesliza.Top + d.FrmDesliza.Height, 0, 0};
  const DisenoMenu::Rect texto = dentro(dentro(frmPrefe, d.FrmAnaglifo), DisenoColores::MarcoColor(1));

  // Pure red from the palette into the text colour.
  x.clic(centro(dentro(paleta, DisenoColores::MuestraNormal(17))));
  x.clic(centro(dentro(texto, DisenoColores::kMuestra)));

  // The slider for the text colour's red, its knob dragged 40 pixels to the left.
  x.clic(centro(dentro(texto, DisenoColores::CajaComponente(0))));
  const DisenoMenu::Rect desliza = DisenoDeslizador::LugarPrefe(frmPrefe, d.FrmAnaglifo, d.FrmDesliza);
  DeslizadorValores logica;
  logica.AbrePrefe(25);
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.Prefe[25] = "255";
  DeslizadorValores::CajasSonido soni;
  const double left =
      logica.PreparaDeslizador(p, soni,
                               {DisenoDeslizador::kLinTrab.Left, DisenoDeslizador::kLinTrab.Width,
                                DisenoDeslizador::kAnchoDeslizador});
  const QPoint mando = centro({desliza.Left + left, desliza.Top + DisenoDeslizador::kTopDeslizador,
                               DisenoDeslizador::kAnchoDeslizador, DisenoDeslizador::kAltoDeslizador});
  x.xdotool({"mousemove", QString::number(mando.x()), QString::number(mando.y())});
  x.xdotool({"mousedown", "1"});
  x.xdotool({"mousemove", QString::number(mando.x() - 40), QString::number(mando.y())});
  x.xdotool({"mouseup", "1"});
  // What the knob's move gives, as the slider computes it.
  logica.MouseDown(DisenoDeslizador::kAnchoDeslizador / 2);
  logica.MouseMove(left, DisenoDeslizador::kAnchoDeslizador / 2 - 40 * kTwipsPixel, p, soni);
  const QByteArray rojo = p.Prefe[25];
  ASSERT_LT(rojo.toInt(), 255);

  // The text colour's swatch shows the dragged red at once.
  const QPoint muestra = centro(dentro(texto, DisenoColores::kMuestra));
  const QString captura = s.ruta("pantalla.png");
  x.ejecuta(QStringLiteral("import"), {"-window", "root", captura});
  const QImage img(captura);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixelColor(muestra), QColor(rojo.toInt(), 0, 0));
  // Nothing is written before a save: the files hold their first-run content.
  EXPECT_TRUE(s.lee("Pref/ColorZV").contains("240,240,180\r\n"));
  EXPECT_EQ(s.lee("Pref/PrefeZELV"), prefeAntes);
  EXPECT_EQ(zel.state(), QProcess::Running);
  zel.kill();
  zel.waitForFinished(5000);
}
