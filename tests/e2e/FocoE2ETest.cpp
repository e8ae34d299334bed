// The real ZEL_Test on a virtual X screen with no window manager, driven by the keyboard:
// once a box over the menu has closed, the next digit still reaches the menu. Entry 9 ends
// the program, so a program that is gone after "9" got the digit in its key catcher; one
// that is still running had it typed into some box.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "PantallaVirtual.h"
#include "SuiteTemporal.h"
#include "SuiteZEL.h"

namespace {

struct Caso {
  const char* camino;
  QByteArray programa;  // hand-back file left by an earlier program, "" for none
  QList<QStringList> teclas;
};

}  // namespace

TEST(FocoE2E, TrasCadaCajaElMenuRecibeLasCifras) {
  if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty())
    GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/prepara-sistema.sh installs them)";
  SuiteTemporal s;
  instalaZEL(s);
  if (HasFatalFailure()) return;
  PantallaVirtual x(1280, 720);
  ASSERT_TRUE(x.arranca());

  const Caso casos[] = {
      {"first start, nothing open", "", {}},
      {"wrong PIN typed", "", {{"key", "1"}, {"type", "--delay", "80", "9999"}}},
      {"Esc in the PIN pad", "", {{"key", "0"}, {"key", "5"}, {"key", "Escape"}}},
      // Patient 0 is registered and the fusion-vergence program is not installed.
      {"box of a program that cannot be started",
       "\"0\",\"\",\"#TRUE#\"\r\n",
       {{"key", "5"}, {"key", "Return"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    if (!c.programa.isEmpty()) s.escribe("Pref/Programa", c.programa);
    // The start-up rewrites the hand-over file just before it shows the menu.
    QFile::remove(s.ruta("Pref/Enlace"));
    QProcess zel;
    zel.setProcessEnvironment(x.entorno());
    zel.start(s.ruta("ZEL_Test"), {});
    ASSERT_TRUE(zel.waitForStarted(5000));
    ASSERT_TRUE(espera([&] { return s.existe("Pref/ColorZV") && s.existe("Pref/Enlace"); }, 15000));
    QTest::qWait(1500);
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
