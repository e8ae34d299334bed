// The launcher with real processes: the suite's outside programs are stood in for by a
// fixture program that reads Enlace and leaves a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>

#include "ProgramasFalsos.h"
#include "SuiteZEL.h"
#include "VentanaPrueba.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/Twips.h"

namespace {

// Builds the Enlace bytes a launched program is expected to read: a record with the quoted ID, an
// empty result name and "#FALSE#", then "T","#FALSE#", each ending in CRLF; kEnlaceDe("0") gives
// "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n".
const QByteArray kEnlaceDe(const QByteArray& id) {
  return "\"" + id + "\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n";
}

}  // namespace

TEST(Lanzador, PacienteNuevoSePruebaEnseguida) {
  VentanaPrueba v;
  instalaFalso(v.s, "Programas/Exe/ZEL_Dispar");
  v.arranca();
  v.clic("Label10");
  v.teclea("DNI2", "ab 12");
  v.teclea("Nombre2", "Ana");
  v.clic("CmdIncluye");
  // The space typed in "ab 12" is gone once the patient is included, and that cleaned ID is what
  // reaches Enlace.
  ASSERT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "ab12");
  v.tecla("Entra", Qt::Key_3);
  const QByteArray r = arrancado(v.s, "ZEL_Dispar");
  ASSERT_FALSE(r.isEmpty()) << "the fixation-disparity program was not started";
  EXPECT_TRUE(r.startsWith("argumentos=0\n"));
  EXPECT_TRUE(r.endsWith(kEnlaceDe("ab12")));
  EXPECT_TRUE(v.mensajes.isEmpty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is back to normal";
}

TEST(Lanzador, ProgramaQueFaltaNoBloqueaElMenu) {
  VentanaPrueba v;
  v.arranca();
  v.hijo<QLineEdit>("TDNI2")->setText("0");
  // With TDNI2 set to "0" and no ZEL_AVisP present, the first click gives one message and must
  // leave no busy cursor behind.
  v.clic("CmdMenu(2)");
  ASSERT_EQ(v.mensajes.size(), 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  instalaFalso(v.s, "Programas/Exe/ZEL_AVisP");
  v.clic("CmdMenu(2)");
  EXPECT_TRUE(arrancado(v.s, "ZEL_AVisP").endsWith(kEnlaceDe("0")));
  EXPECT_EQ(v.mensajes.size(), 1);
}

TEST(Lanzador, VisorSinNadaEntregado) {
  VentanaPrueba v;
  instalaFalso(v.s, "Programas/Exe/Quintar");
  v.arranca();
  ASSERT_EQ(v.e().Suite.Pruebas.Visores[3], "Quintar");
  EXPECT_EQ(v.e().Suite.Pruebas.Visores[4], "");
  v.f().ArrancaVisor(3);
  const QByteArray r = arrancado(v.s, "Quintar");
  EXPECT_TRUE(r.startsWith("argumentos=0\n"));
  EXPECT_TRUE(r.endsWith(kEnlaceDe("0"))) << "Enlace as the start-up reset it";
  // Visores[4] is empty, so this call starts nothing and only adds a message.
  v.f().ArrancaVisor(4);
  EXPECT_EQ(v.mensajes.size(), 1) << "no viewer for that test";
}

TEST(Lanzador, ModuloArrancaYZELTestTermina) {
  VentanaPrueba v;
  instalaFalso(v.s, "ZEL_Vision");
  v.escribePreferencias();  // not a first run, which would reset Programa
  // Programa's ID "A 12" with "#TRUE#" makes LogoPrograma(1) visible, two 930-twip steps below
  // Nuevo and at the same x.
  v.s.escribe("Pref/Programa", "\"A 12\",\"\",\"#TRUE#\"\r\n");
  v.arranca();
  auto* logo = v.hijo<CuadroImagen>("LogoPrograma(1)");
  ASSERT_TRUE(logo->isVisible());
  EXPECT_FALSE(v.hijo("LogoPrograma(2)")->isVisible());
  const QWidget* nuevo = v.hijo("Nuevo");
  EXPECT_EQ(logo->y(), nuevo->y() + Twips::aPixeles(2 * 930));
  EXPECT_EQ(logo->x(), nuevo->x());
  QTest::mouseMove(logo);
  // The hover signal is emitted by hand after the move; the label LbProg(1) must then be visible.
  emit logo->ratonEncima();
  EXPECT_TRUE(v.hijo("LbProg(1)")->isVisible());

  QSignalSpy fin(&v.f(), &FormVT::programaTerminado);
  v.clic("LogoPrograma(1)");
  // The click must give exactly one programaTerminado before Enlace is checked.
  ASSERT_EQ(fin.size(), 1);
  // The ID box's text goes as it stands, not cleaned.
  EXPECT_TRUE(arrancado(v.s, "ZEL_Vision").endsWith(kEnlaceDe("A 12")));
  EXPECT_EQ(v.lee("Pref/Programa"), "\"A 12\",\"\",\"#TRUE#\"\r\n") << "Programa is not reset";
}

// The installed program itself starts on its own in a fresh suite and stays up.
TEST(Lanzador, ProgramaInstaladoArranca) {
  SuiteTemporal s;
  instalaZEL(s);
  QProcess p;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(entorno);
  p.start(s.ruta("ZEL_Test"), {});
  ASSERT_TRUE(p.waitForStarted(5000));
  // Run offscreen, the installed program must write Enlace and Comunes within 10 s, and must still
  // be running 300 ms later; if it is not, its error output is shown.
  EXPECT_TRUE(espera([&] { return s.existe("Pref/Enlace") && s.existe("Pref/Comunes"); }, 10000));
  EXPECT_TRUE(s.existe("Resul/Pacientes"));
  QTest::qWait(300);
  EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().constData();
  p.kill();
  p.waitForFinished(5000);
}
