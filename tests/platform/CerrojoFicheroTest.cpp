#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>

#include "CarpetaSoloLectura.h"
#include "SuiteTemporal.h"
#include "platform/CerrojoFichero.h"

using namespace std::chrono_literals;

TEST(CerrojoFichero, UnSegundoTitularEsperaYNoLoTiene) {
  SuiteTemporal s;
  CerrojoFichero a(s.ruta("Pacientes.lock")), b(s.ruta("Pacientes.lock"));
  ASSERT_TRUE(a.toma(0ms));
  QElapsedTimer t;
  t.start();
  const Resultado r = b.toma(200ms);
  EXPECT_EQ(r.codigo, CodigoError::FicheroOcupado);
  EXPECT_TRUE(r.mensaje.contains("Pacientes.lock"));
  EXPECT_GE(t.elapsed(), 200);
  EXPECT_FALSE(b.tomado());
  a.suelta();
  EXPECT_TRUE(b.toma(0ms));
  EXPECT_TRUE(s.existe("Pacientes.lock")) << "the lock file stays";
}

TEST(CerrojoFichero, CarpetaQueNoExisteEsUnError) {
  SuiteTemporal s;
  CerrojoFichero c(s.ruta("No/Pacientes.lock"));
  const Resultado r = c.toma(0ms);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.codigo, CodigoError::FicheroOcupado);
}

// A folder where the lock file cannot be made, or a lock file that cannot be opened for
// writing, is told apart from every other failure: the register is then only read.
TEST(CerrojoFichero, CarpetaSinEscrituraSeDistingue) {
  for (const bool habia : {false, true}) {
    SCOPED_TRACE(habia ? "lock file of an earlier run" : "no lock file");
    SuiteTemporal s;
    s.creaCarpeta("Resul");
    if (habia) s.escribe("Resul/Pacientes.lock", "");
    CarpetaSoloLectura ro(s, "Resul");
    if (!ro.valida()) GTEST_SKIP() << ro.porQueNo().toStdString();
    // A file of the user's own in a folder it may not write can still be locked.
    if (habia && ::geteuid() != 0) QFile::setPermissions(s.ruta("Resul/Pacientes.lock"), QFile::ReadOwner);
    CerrojoFichero c(s.ruta("Resul/Pacientes.lock"));
    const Resultado r = c.toma(0ms);
    EXPECT_EQ(r.codigo, CodigoError::CarpetaSoloLectura) << r.mensaje.toStdString();
    EXPECT_FALSE(c.tomado());
  }
}

// A holder that is killed leaves nothing locked.
TEST(CerrojoFichero, ElTitularMatadoLoSuelta) {
  SuiteTemporal s;
  const QString ruta = s.ruta("Pacientes.lock");
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    CerrojoFichero c(ruta);
    const char ok = c.toma(5s) ? '1' : '0';
    if (write(tubo[1], &ok, 1) != 1) _exit(3);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(tubo[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  CerrojoFichero c(ruta);
  EXPECT_EQ(c.toma(100ms).codigo, CodigoError::FicheroOcupado);
  kill(hijo, SIGKILL);
  waitpid(hijo, nullptr, 0);
  EXPECT_TRUE(c.toma(2s));
  close(tubo[0]);
  close(tubo[1]);
}
