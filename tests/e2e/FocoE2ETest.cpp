// The real ZEL_Test on a virtual X screen with no window manager, driven by the keyboard
// and the mouse:
// once a box over the menu has closed, the next digit still reaches the menu. Entry 9 ends
// the program, so a program that is gone after "9" got the digit in its key catcher; one
// that is still running had it typed into some box.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <algorithm>

#include "ArranqueEnPantalla.h"
#include "PantallaVirtual.h"
#include "SuiteTemporal.h"
#include "SuiteZEL.h"
#include "window/DisenoMenu.h"

namespace {

constexpr int kAncho = 1280, kAlto = 720;
constexpr double kTwipsPixel = 15;  // 96 dpi

QString px(double twips) { return QString::number(qRound(twips / kTwipsPixel)); }

// A click at a point of the window given in twips, as xdotool's commands.
QList<QStringList> clic(double x, double y) { return {{"mousemove", px(x), px(y)}, {"click", "1"}}; }

// The keypad's key k, from the layout the program computes for this window.
QList<QStringList> tecla(const DisenoMenu::Disposicion& d, int k) {
  const int orden[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};
  const int pos = static_cast<int>(std::find(orden, orden + 12, k) - orden);
  return clic(d.FrmClave.Left + d.Teclado.Left + 90 + 825.0 * (pos % 3) + 367,
              d.FrmClave.Top + d.Teclado.Top + 87 + 822.0 * (pos / 3) + 367);
}

struct Caso {
  const char* camino;
  QByteArray programa;  // hand-back file left by an earlier program, "" for none
  QList<QStringList> teclas;
};

}  // namespace

TEST(FocoE2E, TrasCadaCajaElMenuRecibeLasCifras) {
  if (PantallaVirtual::faltanHerramientas())
    GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/prepara-sistema.sh installs them)";
  SuiteTemporal s;
  instalaZEL(s);
  if (HasFatalFailure()) return;
  PantallaVirtual x(kAncho, kAlto);
  ASSERT_TRUE(x.arranca());
  DisenoMenu::Entrada en;
  en.AnchoForm = kAncho * kTwipsPixel;
  en.AltoForm = kAlto * kTwipsPixel;
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(en);
  // A click on the PIN pad's free area shows the keypad.
  const QList<QStringList> teclado = clic(300, en.AltoForm - 300);
  const QList<QStringList> cancela =
      clic(d.LeftNuevoPaciente + 120 + 3480 + 967, d.TopNuevoPaciente + 60 + 2490 + 247);

  const Caso casos[] = {
      {"first start, nothing open", "", {}},
      {"wrong PIN typed", "", {{"key", "1"}, {"type", "--delay", "80", "9999"}}},
      {"Esc in the PIN pad", "", {{"key", "0"}, {"key", "5"}, {"key", "Escape"}}},
      // Patient 0 is registered and the fusion-vergence program is not installed.
      {"box of a program that cannot be started",
       "\"0\",\"\",\"#TRUE#\"\r\n",
       {{"key", "5"}, {"key", "Return"}}},
      {"wrong PIN on the keypad", "",
       QList<QStringList>{{"key", "1"}} + teclado + tecla(d, 4) + tecla(d, 4) + tecla(d, 4) + tecla(d, 4)},
      {"cancel key of the keypad", "",
       QList<QStringList>{{"key", "0"}} + teclado + tecla(d, 7) + tecla(d, 11)},
      // An ID nobody has: the entry opens the new-patient box instead.
      {"Cancela in the new-patient box", "\"zz9\",\"\",\"#TRUE#\"\r\n",
       QList<QStringList>{{"key", "3"}} + cancela},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    if (!c.programa.isEmpty()) s.escribe("Pref/Programa", c.programa);
    // The start-up rewrites the hand-over file just before it shows the menu.
    QFile::remove(s.ruta("Pref/Enlace"));
    QProcess zel;
    ASSERT_TRUE(arrancaEnPantalla(zel, x, s));
    for (const QStringList& t : c.teclas) {
      x.xdotool(t);
      QTest::qWait(400);
    }
    QTest::qWait(1200);  // the wrong-PIN sound and any notice are over
    ASSERT_EQ(zel.state(), QProcess::Running) << zel.readAllStandardError().constData();
    x.xdotool({"key", "9"});
    const bool termina = espera([&] { return zel.state() == QProcess::NotRunning; }, 5000);
    EXPECT_TRUE(termina) << "the digit did not reach the menu";
    if (!termina) {
      zel.kill();
      zel.waitForFinished(5000);
    } else {
      EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
    }
  }
}
