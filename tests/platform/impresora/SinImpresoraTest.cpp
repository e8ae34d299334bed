// A machine with no printer: the layer says so with a message and prints nothing. Checked in a
// child process whose CUPS client points at a server that does not exist.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#ifndef SONDA_IMPRESORA
#error "SONDA_IMPRESORA: path of the helper program"
#endif

TEST(SinImpresora, CompruebaYComienzaDanElMensaje) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/no-existe/cups.sock"));
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  entorno.remove(QStringLiteral("PRINTER"));
  entorno.remove(QStringLiteral("LPDEST"));
  QProcess sonda;
  sonda.setProcessEnvironment(entorno);
  sonda.start(QStringLiteral(SONDA_IMPRESORA), {});
  ASSERT_TRUE(sonda.waitForFinished(60000));
  const QString salida = QString::fromUtf8(sonda.readAllStandardOutput());
  ASSERT_EQ(sonda.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sonda.exitCode(), 0) << salida.toStdString() << sonda.readAllStandardError().toStdString();
  EXPECT_TRUE(salida.startsWith(QStringLiteral("No hay ninguna impresora instalada")))
      << salida.toStdString();
}
