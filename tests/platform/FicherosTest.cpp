#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>

#include "SuiteTemporal.h"
#include "platform/Ficheros.h"

TEST(Ficheros, NombresEnWindows1252SonNombresDelSistema) {
  SuiteTemporal s;
  const QString r = Ficheros::ruta(s.raiz(), "\xD1u(2024-03-05)101010");
  ASSERT_TRUE(Ficheros::graba(r, "x"));
  EXPECT_TRUE(s.existe(QString::fromUtf8("Ñu(2024-03-05)101010")));
  const auto nombres = Ficheros::listaNombres(s.raiz());
  ASSERT_EQ(nombres.size(), 1);
  EXPECT_EQ(nombres[0], QByteArray("\xD1u(2024-03-05)101010"));
}

TEST(Ficheros, GrabaReemplazaEntero) {
  SuiteTemporal s;
  s.escribe("f", "viejo contenido largo");
  ASSERT_TRUE(Ficheros::graba(s.ruta("f"), "nuevo"));
  EXPECT_EQ(s.lee("f"), "nuevo");
  EXPECT_EQ(QDir(s.raiz()).entryList(QDir::Files).size(), 1);
}

// A write that fails part-way (the file-size limit makes the system refuse the rest)
// leaves the old file as it was and no temporary file behind.
TEST(Ficheros, EscrituraFallidaDejaElFicheroAnterior) {
  SuiteTemporal s;
  const QByteArray viejo(300, 'v');
  s.escribe("Pacientes", viejo);

  struct rlimit antes;
  getrlimit(RLIMIT_FSIZE, &antes);
  auto senal = signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limite);
  // A large write fails at once; a small one only when the buffer is flushed.
  const Resultado r = Ficheros::graba(s.ruta("Pacientes"), QByteArray(100000, 'n'));
  const Resultado corto = Ficheros::graba(s.ruta("Pacientes"), QByteArray(5000, 'c'));
  setrlimit(RLIMIT_FSIZE, &antes);
  signal(SIGXFSZ, senal);

  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.mensaje.contains("Pacientes"));
  EXPECT_FALSE(corto.ok());
  EXPECT_EQ(s.lee("Pacientes"), viejo);
  EXPECT_EQ(QDir(s.raiz()).entryList(QDir::Files), QStringList{"Pacientes"});
}

// A write the system cuts short is a failure whatever the size: a small file (below the
// write buffer) cut at the limit must not replace the old one either.
TEST(Ficheros, GrabaCortadaPorElSistemaNoSustituyeAlAnterior) {
  for (const int tamano : {10752, 100000}) {
    SuiteTemporal s;
    s.escribe("Pacientes", "el registro de antes");
    struct rlimit antes;
    getrlimit(RLIMIT_FSIZE, &antes);
    auto senal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = static_cast<rlim_t>(tamano / 2);
    setrlimit(RLIMIT_FSIZE, &limite);
    const Resultado r = Ficheros::graba(s.ruta("Pacientes"), QByteArray(tamano, 'n'));
    setrlimit(RLIMIT_FSIZE, &antes);
    signal(SIGXFSZ, senal);
    EXPECT_FALSE(r.ok()) << tamano;
    EXPECT_EQ(s.lee("Pacientes"), "el registro de antes") << tamano;
    EXPECT_EQ(QDir(s.raiz()).entryList(QDir::Files), QStringList{"Pacientes"}) << tamano;
  }
}

TEST(Ficheros, AnadeCreaYAlarga) {
  SuiteTemporal s;
  ASSERT_TRUE(Ficheros::anade(s.ruta("Cam-2024-03"), "a\r\n"));
  ASSERT_TRUE(Ficheros::anade(s.ruta("Cam-2024-03"), "b\r\n"));
  EXPECT_EQ(s.lee("Cam-2024-03"), "a\r\nb\r\n");
}

TEST(Ficheros, LeerQueFaltaDaMensajeConLaRuta) {
  SuiteTemporal s;
  QByteArray d;
  const Resultado r = Ficheros::lee(s.ruta("Doctores"), d);
  EXPECT_EQ(r.codigo, CodigoError::FicheroNoExiste);
  EXPECT_TRUE(r.mensaje.contains("Doctores"));
}
