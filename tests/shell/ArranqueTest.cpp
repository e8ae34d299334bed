/*
 * Tests the suite's start-up on temporary installations built by instala. CargaInicial reads the
 * folders and the installation settings from the suite root. IniciaPrograma returns an Inicio
 * whose fatal converts to true when the start may go on and carries a mensaje otherwise, with
 * aviso and avisoRegistro holding the notices. CargaFinal then loads the doctors register. Each
 * test starts a fresh ServiciosZEL on its own SuiteTemporal and checks the ServiciosZEL fields and
 * the exact bytes of the files the start leaves. One test also runs the first start in a child
 * process and kills it at random moments.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "CarpetaSoloLectura.h"
#include "PruebaFechaFija.h"
#include "SuiteTemporal.h"
#include "patients/TextosGestion.h"
#include "platform/Numeros.h"
#include "platform/Reloj.h"
#include "shell/Arranque.h"
#include "shell/FicherosClave.h"
#include "suite/Cifrado.h"

namespace {

// These values come back after a first start: ClaveInicial 4821 as Pref/Clave, ClaveAdmin 1234 as
// the doctors' admin key, and NombrePaciente as patient 1, whose ID is "0".
AjustesInstalacion ajustes() {
  AjustesInstalacion a;
  a.ClaveInicial = "4821";
  a.ClaveAdmin = "1234";
  a.CodigoDoctor = "D1";
  a.ClaveDoctor = "5678";
  a.NombreDoctor = "Ruiz";
  a.NombrePaciente = "Paciente \xD1";
  return a;
}

// A suite as it is installed: the programs folder, the preferences folder with its installed
// files, the installation settings, and no results folder yet.
void instala(const SuiteTemporal& s) {
  // Programas/Exe marks Programas as the programs folder. Quintar, named exactly, counts as a
  // viewer, while Ruvalo.EXE does not.
  s.creaCarpeta("Programas/Exe");
  s.escribe("Programas/Exe/Quintar", "");
  s.escribe("Programas/Exe/Ruvalo.EXE", "");
  // Comunes as installed carries 1 and "D9" in its first record. The first start turns these into
  // 0 and "" (see the test below).
  s.escribe("Pref/Comunes", "\"102\",\"57\",#FALSE#,1,\"D9\"\r\n\"1\",60,1,50,900,500\r\n");
  s.escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  s.creaCarpeta("Binaural");
  // A fatal assertion here only returns from instala; the calling test still goes on.
  ASSERT_TRUE(ajustes().graba(s.raiz()));
}

// EXPECT rather than ASSERT, so IniciaPrograma still runs after a failed CargaInicial, and the
// failure is recorded.
Arranque::Inicio arranca(ServiciosZEL& e, const SuiteTemporal& s) {
  EXPECT_TRUE(Arranque::CargaInicial(e, s.raiz()));
  return Arranque::IniciaPrograma(e);
}

}  // namespace

// PruebaFechaFija fixes the clock. The tests read that date as 2024-03-05 unless they set their
// own with Reloj::fija.
class ArranqueTest : public PruebaFechaFija {};

TEST_F(ArranqueTest, PrimeraVezCreaResultadosYFicheros) {
  SuiteTemporal s;
  instala(s);
  ServiciosZEL e;
  const Arranque::Inicio i = arranca(e, s);
  ASSERT_TRUE(i.fatal) << i.fatal.mensaje.toStdString();
  EXPECT_TRUE(i.aviso.isEmpty());
  ASSERT_TRUE(Arranque::CargaFinal(e));

  // With no results folder present, Resul/ is made, together with one sub-folder per test.
  EXPECT_EQ(e.Suite.Carpetas.RutaResultados, s.ruta("Resul/"));
  for (const char* c : {"AV", "Estereo", "CSF", "Dispar", "Vergencias", "Hess", "Worth"})
    EXPECT_TRUE(QFileInfo(s.ruta("Resul/") + c).isDir()) << c;

  EXPECT_EQ(e.Registro.Pacientes.NumPacientes, 1);
  // The register is indexed from 1.
  EXPECT_EQ(e.Registro.Pacientes.IDs[1], "0");
  EXPECT_EQ(e.Registro.Pacientes.Nombres[1], "Paciente \xD1");
  EXPECT_TRUE(s.lee("Resul/Pacientes").startsWith("-1\r\n\"0\",\""));
  EXPECT_EQ(e.Suite.Doctores.NumDoctores, 1);
  EXPECT_EQ(e.Suite.Doctores.ClaveAdmin, "1234");
  EXPECT_EQ(e.Suite.Doctores.ClavesDoctor[1], "5678");
  EXPECT_EQ(e.Suite.Doctores.NombresDoctor[1], "Ruiz");

  // The first-run block: the doctor code read from Comunes is cleared and the preference
  // defaults (language 0) are set before it is written.
  EXPECT_EQ(s.lee("Pref/Clave"), "\"4821\"\r\n");
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  EXPECT_EQ(s.lee("Pref/Programa"), "\"\",\"\",\"#FALSE#\"\r\n");
  EXPECT_EQ(s.lee("Pref/CUE"), "0,0\r\n");
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  EXPECT_EQ(e.Preferencias.ClaveFichero, "4821");

  // The changes diary is named by year and month: 2024-03-05 gives Cam-2024-03.
  EXPECT_EQ(e.Suite.Hoy, "2024-03-05");
  EXPECT_EQ(e.Registro.FicheroCambios, s.ruta("Resul/Cam-2024-03"));
  EXPECT_EQ(e.Actual.CodigoDoctor, "");
}

// With Prog/Exe beside Programas/Exe, and Resul beside Resultados, the start picks Programas and
// Resultados. It writes no register into Resul.
TEST_F(ArranqueTest, CarpetasPreferidasYNadaEscritoSiResultadosExiste) {
  SuiteTemporal s;
  instala(s);
  s.creaCarpeta("Prog/Exe");
  s.creaCarpeta("Resul");
  s.creaCarpeta("Resultados");
  RegistroPacientes p;
  p.AnadePaciente("B1", "x");
  ASSERT_TRUE(p.GrabaPacientes(s.ruta("Resultados/Pacientes")));
  // A doctors register holding only the admin key, hidden as Cifrado stores it, so that Resultados
  // holds both registers.
  s.escribe("Resultados/Doctores", "0,\"" + Cifrado::EscondeClave("1234") + "\"\r\n");
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_EQ(e.Suite.Carpetas.RutaProgramas, s.ruta("Programas/"));
  EXPECT_EQ(e.Suite.Carpetas.RutaResultados, s.ruta("Resultados/"));
  EXPECT_FALSE(s.existe("Resul/Pacientes"));
  EXPECT_EQ(e.Registro.Pacientes.IDs[1], "B1");
}

// CarpetasSuite::desdeRaiz alone picks Prog when it is the only programs folder, and creates no
// Programas.
TEST_F(ArranqueTest, SoloProgEsLaCarpetaDeProgramas) {
  SuiteTemporal s;
  s.creaCarpeta("Prog/Exe");
  const CarpetasSuite c = CarpetasSuite::desdeRaiz(s.raiz());
  EXPECT_EQ(c.RutaProgramas, s.ruta("Prog/"));
  EXPECT_FALSE(s.existe("Programas"));
}

// The tables follow the order of the results sub-folders: Dispar is index 3 and Worth is index 6
// in the list AV, Estereo, CSF, Dispar, Vergencias, Hess, Worth.
TEST_F(ArranqueTest, VisoresInstaladosPorNombreExacto) {
  SuiteTemporal s;
  instala(s);
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_EQ(e.Suite.Pruebas.Visores[3], "Quintar");
  EXPECT_EQ(e.Suite.Pruebas.Visores[0], "") << "Ruvalo.EXE does not count";
  EXPECT_EQ(e.Suite.Pruebas.Visores[4], "");
  EXPECT_EQ(e.Suite.Pruebas.ProgramasPrueba[3], "Exe/ZEL_Dispar");
  EXPECT_EQ(e.Suite.Pruebas.CarpetasPrueba[6], "Worth");
  EXPECT_EQ(e.Suite.Pruebas.Visores[7], "");
}

// A second start recreates a deleted sub-folder. It leaves a register with clean IDs untouched:
// the same bytes and the same modification time.
TEST_F(ArranqueTest, SegundoArranqueRecreaSubcarpetaYNoReescribeRegistroLimpio) {
  SuiteTemporal s;
  instala(s);
  {
    ServiciosZEL e;
    ASSERT_TRUE(arranca(e, s).fatal);
  }
  QDir(s.ruta("Resul/Hess")).removeRecursively();
  const QDateTime antes = QFileInfo(s.ruta("Resul/Pacientes")).lastModified();
  const QByteArray registro = s.lee("Resul/Pacientes");
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_TRUE(QFileInfo(s.ruta("Resul/Hess")).isDir());
  EXPECT_EQ(s.lee("Resul/Pacientes"), registro);
  EXPECT_EQ(QFileInfo(s.ruta("Resul/Pacientes")).lastModified(), antes);
}

// A results folder that cannot be written: the start-up goes on, with a sub-folder that is
// missing left missing and the cleaning of the IDs done for this run only, and says once
// that no change can be saved there.
TEST_F(ArranqueTest, CarpetaDeResultadosDeSoloLectura) {
  SuiteTemporal s;
  instala(s);
  {
    ServiciosZEL e;
    ASSERT_TRUE(arranca(e, s).fatal);
  }
  QDir(s.ruta("Resul/Hess")).removeRecursively();
  // The lock the earlier start left beside the register is removed before the folder is made
  // read-only.
  QFile::remove(s.ruta("Resul/Pacientes.lock"));
  QFile::remove(s.ruta("Pref/Enlace"));
  RegistroPacientes p;
  // "1.2.3" is cleaned to "123" and sorts before "z9". That order is what IDs[1] and IDs[2] hold
  // after the start, held in memory only.
  p.AnadePaciente("z9", "uno");
  p.AnadePaciente("1.2.3", "dos");
  ASSERT_TRUE(p.GrabaPacientes(s.ruta("Resul/Pacientes")));
  const QByteArray registro = s.lee("Resul/Pacientes");
  ServiciosZEL e;
  Arranque::Inicio i;
  {
    // The start runs while ro exists. The test is skipped where the folder cannot be made
    // read-only.
    CarpetaSoloLectura ro(s, "Resul");
    if (!ro.valida()) GTEST_SKIP() << ro.porQueNo().toStdString();
    i = arranca(e, s);
  }
  ASSERT_TRUE(i.fatal) << i.fatal.mensaje.toStdString();
  EXPECT_EQ(i.avisoRegistro, TextosGestion::SoloLectura(QDir::toNativeSeparators(s.ruta("Resul")), 0));
  EXPECT_TRUE(e.Registro.Registro.SoloLectura());
  ASSERT_EQ(e.Registro.Pacientes.NumPacientes, 2);
  EXPECT_EQ(e.Registro.Pacientes.IDs[1], "123");
  EXPECT_EQ(e.Registro.Pacientes.IDs[2], "z9");
  EXPECT_EQ(s.lee("Resul/Pacientes"), registro);
  EXPECT_FALSE(QFileInfo(s.ruta("Resul/Hess")).exists());
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n")
      << "the preferences folder is written";
}

// "%%" is dropped and "1.2.3" becomes "123". Three entries become two, and these are written back
// to the file.
TEST_F(ArranqueTest, RegistroConCaracteresProhibidosSeReescribe) {
  SuiteTemporal s;
  instala(s);
  s.creaCarpeta("Resultados");
  s.escribe("Resultados/Doctores", "0,\"" + Cifrado::EscondeClave("1234") + "\"\r\n");
  RegistroPacientes p;
  p.AnadePaciente("z9", "uno");
  p.AnadePaciente("1.2.3", "dos");
  p.AnadePaciente("%%", "tres");
  ASSERT_TRUE(p.GrabaPacientes(s.ruta("Resultados/Pacientes")));
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  RegistroPacientes l;
  ASSERT_TRUE(l.CargaPacientes(s.ruta("Resultados/Pacientes")));
  ASSERT_EQ(l.NumPacientes, 2);
  EXPECT_EQ(l.IDs[1], "123");
  EXPECT_EQ(l.Nombres[1], "dos");
  EXPECT_EQ(l.IDs[2], "z9");
}

// Three registers are tried: none, a malformed one ("-2" header) that stays byte for byte, and an
// empty one ("0"). The empty one passes, but CargaFinal then fails for the missing Doctores.
TEST_F(ArranqueTest, RegistroQueFaltaOMalformadoTerminaConMensaje) {
  SuiteTemporal s;
  instala(s);
  s.creaCarpeta("Resultados");
  ServiciosZEL e;
  Arranque::Inicio i = arranca(e, s);
  EXPECT_FALSE(i.fatal);
  EXPECT_TRUE(i.fatal.mensaje.contains("Pacientes"));

  s.escribe("Resultados/Pacientes", "-2\r\n\"A\",\"x\"\r\n");
  ServiciosZEL e2;
  i = arranca(e2, s);
  EXPECT_FALSE(i.fatal);
  EXPECT_TRUE(i.fatal.mensaje.contains("Pacientes"));
  EXPECT_EQ(s.lee("Resultados/Pacientes"), "-2\r\n\"A\",\"x\"\r\n");

  s.escribe("Resultados/Pacientes", "0\r\n");
  ServiciosZEL e3;
  ASSERT_TRUE(arranca(e3, s).fatal);
  const Resultado r = Arranque::CargaFinal(e3);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains("Doctores"));
}

// Without installation settings, CargaInicial fails naming Instalacion before any results folder
// is made.
TEST_F(ArranqueTest, SinAjustesDeInstalacionNoHayPrimeraVez) {
  SuiteTemporal s;
  s.creaCarpeta("Programas/Exe");
  ServiciosZEL e;
  const Resultado r = Arranque::CargaInicial(e, s.raiz());
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains("Instalacion"));
  EXPECT_FALSE(s.existe("Resul"));
}

// A missing Pref folder is created and filled with the default Comunes.
TEST_F(ArranqueTest, SinCarpetaPrefSeCreaYSinClaveHayAviso) {
  SuiteTemporal s;
  s.creaCarpeta("Programas/Exe");
  s.creaCarpeta("Binaural");
  ASSERT_TRUE(ajustes().graba(s.raiz()));
  ServiciosZEL e;
  Arranque::Inicio i = arranca(e, s);
  ASSERT_TRUE(i.fatal);
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");

  // Clave lost: the settings reading reports step 2 and the start-up goes on.
  QFile::remove(s.ruta("Pref/Clave"));
  ServiciosZEL e2;
  i = arranca(e2, s);
  ASSERT_TRUE(i.fatal);
  EXPECT_TRUE(i.aviso.startsWith("Error: 2\r")) << i.aviso.toStdString();
}

// 23:59 on the last day of January still names the diary Cam-2024-01.
TEST_F(ArranqueTest, DiarioConElMesDelArranque) {
  Reloj::fija(QDateTime(QDate(2024, 1, 31), QTime(23, 59)));
  SuiteTemporal s;
  instala(s);
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_EQ(e.Registro.FicheroCambios, s.ruta("Resul/Cam-2024-01"));
  EXPECT_EQ(e.Suite.Hoy, "2024-01-31");
}

namespace {

// The files a finished first run leaves (beside the installed ones).
const char* const kPrimeraVez[] = {
    "Pref/Clave", "Pref/PrefeZELV",     "Pref/ColorZV",     "Pref/Comunes",    "Pref/Programa",
    "Pref/CUE",   "Pref/ColorSyntonic", "Pref/ColorNormal", "Resul/Pacientes", "Resul/Doctores"};

// The outcome of one child start, with the text it wrote to standard error.
struct Hijo {
  int codigo = -1;  // the exit code, -1 when it was killed
  QString error;
};

// The start-up in a child process, killed after `microsegundos` from its start, or left
// to finish when that is negative.
Hijo arrancaHijo(const SuiteTemporal& s, qint64 microsegundos, qint64* duracion = nullptr) {
  QProcess p;
  p.start(QStringLiteral(ZEL_PRIMER_ARRANQUE), {s.raiz()});
  Hijo h;
  if (!p.waitForStarted() || !p.waitForReadyRead(10000)) return h;
  QElapsedTimer reloj;
  reloj.start();
  if (microsegundos >= 0) {
    QThread::usleep(static_cast<unsigned long>(microsegundos));
    p.kill();
  }
  p.waitForFinished(20000);
  if (duracion) *duracion = reloj.nsecsElapsed() / 1000;
  h.error = QString::fromLocal8Bit(p.readAllStandardError());
  if (p.exitStatus() == QProcess::NormalExit) h.codigo = p.exitCode();
  return h;
}

}  // namespace

// A first start killed at any moment completes itself at the next start: the suite then
// starts with every first-run file there and no message, and again at the start after.
TEST_F(ArranqueTest, PrimerArranqueInterrumpidoSeCompletaAlSiguiente) {
  // A full first start is timed once, to scale the random kill delays.
  qint64 duracion = 0;
  {
    SuiteTemporal s;
    instala(s);
    const Hijo h = arrancaHijo(s, -1, &duracion);
    ASSERT_EQ(h.codigo, 0) << h.error.toStdString();
  }
  int aMedias = 0;
  for (int i = 0; i < 60; ++i) {
    SuiteTemporal s;
    instala(s);
    // The delay is drawn from 0 to a quarter past the full duration. For a duracion of 8000,
    // bounded(10001) gives 0..10000 µs, so some kills fall after the start has finished.
    const Hijo muerto = arrancaHijo(s, QRandomGenerator::global()->bounded(duracion + duracion / 4 + 1));
    int hechos = 0;
    for (const char* f : kPrimeraVez) hechos += s.existe(QString::fromLatin1(f));
    // Counts the children killed with some, but not all, first-run files written.
    aMedias += muerto.codigo == -1 && hechos > 0 && hechos < int(std::size(kPrimeraVez));

    // Two complete starts follow, and each must exit with 0.
    for (int vez = 0; vez < 2; ++vez) {
      const Hijo h = arrancaHijo(s, -1);
      ASSERT_EQ(h.codigo, 0) << "run " << i << ", start " << vez << ": " << h.error.toStdString();
    }
    for (const char* f : kPrimeraVez)
      EXPECT_TRUE(s.existe(QString::fromLatin1(f))) << "run " << i << ": " << f;
    ServiciosZEL e;
    const Arranque::Inicio inicio = arranca(e, s);
    ASSERT_TRUE(inicio.fatal) << inicio.fatal.mensaje.toStdString();
    EXPECT_TRUE(inicio.aviso.isEmpty()) << inicio.aviso.toStdString();
    ASSERT_TRUE(Arranque::CargaFinal(e));
    EXPECT_EQ(e.Registro.Pacientes.IDs[1], "0");
    EXPECT_EQ(e.Suite.Doctores.ClaveAdmin, "1234");
    EXPECT_EQ(s.lee("Pref/Clave"), "\"4821\"\r\n");
  }
  // Guards against every random kill landing before or after the first run.
  EXPECT_GT(aMedias, 0) << "some kills fell in the middle of the first run";
}

// The results folder of a first start appears with both registers or not at all.
TEST_F(ArranqueTest, CarpetaDeResultadosNuevaConSusDosRegistros) {
  // A file named Resul makes CargaInicial fail. Once it is removed, both registers appear, and no
  // entry matching ".*zeltmp*" is left in the root.
  SuiteTemporal s;
  instala(s);
  s.escribe("Resul", "");  // a file where the folder should be: the folder cannot be made
  ServiciosZEL e;
  EXPECT_FALSE(Arranque::CargaInicial(e, s.raiz()));
  QFile::remove(s.ruta("Resul"));
  ServiciosZEL e2;
  ASSERT_TRUE(arranca(e2, s).fatal);
  EXPECT_TRUE(s.existe("Resul/Pacientes"));
  EXPECT_TRUE(s.existe("Resul/Doctores"));
  EXPECT_EQ(QDir(s.raiz()).entryList({QStringLiteral(".*zeltmp*")}, QDir::AllEntries | QDir::Hidden),
            QStringList{});
}
