// The real ZEL_Test, run by a user who may not write in the results folder (a suite kept on
// a read-only share), on a virtual X screen driven by the keyboard and the mouse: it starts,
// says that changes cannot be saved, lets the examiner go on, refuses a new patient, and
// ends from the menu; the results folder is as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "ArranqueEnPantalla.h"
#include "CarpetaSoloLectura.h"
#include "PantallaVirtual.h"
#include "SuiteTemporal.h"
#include "SuiteZEL.h"
#include "window/DisenoMenu.h"

namespace {

constexpr int kAncho = 1280, kAlto = 720;
constexpr double kTwipsPixel = 15;  // 96 dpi

QString px(double twips) { return QString::number(qRound(twips / kTwipsPixel)); }

// The message boxes and the window of ZEL_Test on the screen.
int ventanas(const PantallaVirtual& x) {
  return static_cast<int>(
      x.ejecuta("xdotool", {"search", "--onlyvisible", "--name", "^ZEL Test$"}).trimmed().split('\n').size());
}

// Every file of the folder and below, with its bytes.
QMap<QString, QByteArray> contenido(const QString& carpeta) {
  QMap<QString, QByteArray> m;
  const QDir d(carpeta);
  for (const QString& f : d.entryList(QDir::Files | QDir::Hidden)) {
    QFile x(d.filePath(f));
    m[f] = x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray("?");
  }
  for (const QString& c : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    for (auto [k, v] : contenido(d.filePath(c)).asKeyValueRange()) m[c + '/' + k] = v;
  return m;
}

}  // namespace

TEST(SoloLecturaE2E, SeConsultaYNoSeCambiaNada) {
  if (PantallaVirtual::faltanHerramientas({"import"}))
    GTEST_SKIP() << "Xvfb, xdotool and import are needed (scripts/prepara-sistema.sh installs them)";
  SuiteTemporal s;
  instalaZEL(s);
  if (HasFatalFailure()) return;
  PantallaVirtual x(kAncho, kAlto);
  ASSERT_TRUE(x.arranca());

  // A first start, by a user who may write, makes the results folder with its registers.
  {
    QProcess zel;
    ASSERT_TRUE(arrancaEnPantalla(zel, x, s));
    x.xdotool({"key", "9"});
    ASSERT_TRUE(espera([&] { return zel.state() == QProcess::NotRunning; }, 5000));
  }
  ASSERT_TRUE(s.existe("Resul/Pacientes"));
  // A folder shared read-only brings no lock file of ours; the test's new patient.
  QFile::remove(s.ruta("Resul/Pacientes.lock"));
  s.escribe("Pref/Programa", "\"zz9\",\"\",\"#TRUE#\"\r\n");
  const QMap<QString, QByteArray> antes = contenido(s.ruta("Resul"));

  CarpetaSoloLectura ro(s, "Resul", CarpetaSoloLectura::Para::Programas);
  if (!ro.valida()) GTEST_SKIP() << ro.porQueNo().toStdString();
  QFile::remove(s.ruta("Pref/Enlace"));
  const QStringList orden = ro.orden(s.ruta("ZEL_Test"));
  QProcess zel;
  zel.setProcessEnvironment(x.entorno());
  zel.start(orden.first(), orden.mid(1));
  ASSERT_TRUE(zel.waitForStarted(5000));

  // The notice over the start-up, once; the program goes on when it is closed.
  ASSERT_TRUE(espera([&] { return ventanas(x) == 2; }, 15000)) << zel.readAllStandardError().constData();
  QTest::qWait(500);
  x.captura(s.ruta("aviso.png"));
  x.xdotool({"key", "Return"});
  ASSERT_TRUE(espera([&] { return ventanas(x) == 1 && s.existe("Pref/Enlace"); }, 10000));
  QTest::qWait(1000);
  ASSERT_EQ(zel.state(), QProcess::Running) << zel.readAllStandardError().constData();
  x.captura(s.ruta("menu.png"));

  // The patient handed back is not registered: a test entry opens the new-patient box;
  // Incluye is refused with the same notice, and the box is cancelled.
  DisenoMenu::Entrada en;
  en.AnchoForm = kAncho * kTwipsPixel;
  en.AltoForm = kAlto * kTwipsPixel;
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(en);
  x.xdotool({"key", "3"});
  QTest::qWait(800);
  x.xdotool({"type", "--delay", "80", "Nuevo"});
  x.xdotool(
      {"mousemove", px(d.LeftNuevoPaciente + 120 + 1320 + 967), px(d.TopNuevoPaciente + 60 + 2490 + 247)});
  x.xdotool({"click", "1"});
  ASSERT_TRUE(espera([&] { return ventanas(x) == 2; }, 5000)) << "the refusal is told";
  x.captura(s.ruta("rechazo.png"));
  x.xdotool({"key", "Return"});
  ASSERT_TRUE(espera([&] { return ventanas(x) == 1; }, 5000));
  x.xdotool(
      {"mousemove", px(d.LeftNuevoPaciente + 120 + 3480 + 967), px(d.TopNuevoPaciente + 60 + 2490 + 247)});
  x.xdotool({"click", "1"});
  QTest::qWait(800);

  // The menu's entry 9 ends the program as always.
  x.xdotool({"key", "9"});
  const bool termina = espera([&] { return zel.state() == QProcess::NotRunning; }, 5000);
  if (!termina) {
    x.captura(s.ruta("final.png"));
    zel.kill();
    zel.waitForFinished(5000);
  }
  EXPECT_TRUE(termina);
  EXPECT_EQ(zel.exitCode(), 0);
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  EXPECT_EQ(contenido(s.ruta("Resul")), antes) << "nothing was written in the results folder";
}
