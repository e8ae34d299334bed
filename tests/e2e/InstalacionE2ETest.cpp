// The install step on a suite that has started, through the real files: the suite installed
// by this build's `cmake --install`, started by its own ZEL_Test, then installed again with
// new PINs. Every PIN the step prints is taken by the real PIN pad, as the user the step
// names; the PINs it says stay as they are still work, and those it did not take do not.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <optional>

#include "ArranqueEnPantalla.h"
#include "PantallaVirtual.h"
#include "SuiteTemporal.h"
#include "suite/Comunes.h"

namespace {

struct Salida {
  int estado = -1;
  QString texto;
};

Salida ejecuta(const QString& programa, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(programa, args);
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// The PINs a report lists as in force, by whose they are: "admin", "doctor", "maestra",
// "inicial".
QMap<QString, QByteArray> clavesImpresas(const QString& salida) {
  static const QRegularExpression linea(QStringLiteral("^  ([^:]+): (\\S+)"),
                                        QRegularExpression::MultilineOption);
  const QList<std::pair<QString, QString>> quien{{"Administrador", "admin"},
                                                 {"Doctor", "doctor"},
                                                 {"Clave maestra", "maestra"},
                                                 {QString::fromUtf8("Código inicial"), "inicial"}};
  QMap<QString, QByteArray> claves;
  for (auto it = linea.globalMatch(salida); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    for (const auto& [comienzo, nombre] : quien)
      if (m.captured(1).startsWith(comienzo)) claves.insert(nombre, m.captured(2).toLatin1());
  }
  return claves;
}

class InstalacionE2E : public ::testing::Test {
 protected:
  // Starts the suite's ZEL_Test, types menu entry 0 and the PIN, then entry 9. A program that
  // ends on the 9 was back on the menu: the PIN was refused. One that goes on is in patient
  // management, logged in as the doctor whose code it wrote to Comunes ("" for the
  // administrator).
  std::optional<QByteArray> entraCon(const QByteArray& clave) {
    QFile::remove(s_.ruta("Pref/Enlace"));
    QProcess zel;
    EXPECT_TRUE(arrancaEnPantalla(zel, x_, s_, 20000));
    x_.xdotool({"key", "0"});
    QTest::qWait(600);
    x_.xdotool({"type", "--delay", "80", QString::fromLatin1(clave)});
    QTest::qWait(1500);
    x_.xdotool({"key", "9"});
    const bool termina = espera([&] { return zel.state() == QProcess::NotRunning; }, 3000);
    if (!termina) {
      zel.kill();
      zel.waitForFinished(5000);
    }
    if (termina) return std::nullopt;
    Comunes c;
    EXPECT_TRUE(c.LeeComunes(s_.ruta("Pref/")));
    return c.CodigoDoctor;
  }

  // The install step as `cmake --install` runs it with this build's cache, then with
  // settings given to its tool as the cache would give them.
  Salida instala() {
    return ejecuta(QStringLiteral(ZEL_CMAKE), {"--install", ZEL_BINARIOS, "--prefix", s_.raiz()});
  }
  // `limites` are shell commands run before the tool, in the same process.
  Salida instalaCon(const QStringList& ajustes, const QString& limites = {}) {
    return ejecuta(
        QStringLiteral("bash"),
        QStringList{"-c", limites + "\nexec \"$0\" \"$@\"", ZEL_INSTALADOR, "--raiz=" + s_.raiz()} + ajustes);
  }

  SuiteTemporal s_;
  PantallaVirtual x_{1280, 720};
};

TEST_F(InstalacionE2E, LasClavesImpresasSonLasQueEntran) {
  if (PantallaVirtual::faltanHerramientas())
    GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/prepara-sistema.sh installs them)";
  ASSERT_TRUE(x_.arranca());

  const Salida primera = instala();
  ASSERT_EQ(primera.estado, 0) << primera.texto.toStdString();
  const QMap<QString, QByteArray> iniciales = clavesImpresas(primera.texto);
  ASSERT_TRUE(iniciales.contains("admin") && iniciales.contains("doctor") && iniciales.contains("inicial"))
      << primera.texto.toStdString();

  // The first start creates the registers with the PINs printed.
  EXPECT_EQ(entraCon(iniciales["admin"]), QByteArray(""));
  EXPECT_EQ(entraCon(iniciales["doctor"]), QByteArray("D1"));
  ASSERT_TRUE(s_.existe("Resul/Doctores"));
  const QByteArray clave = s_.lee("Pref/Clave");
  EXPECT_EQ(clave, "\"" + iniciales["inicial"] + "\"\r\n");

  // Installed again with nothing new: nothing is drawn, nothing is rewritten.
  const QByteArray instalacion = s_.lee("Instalacion");
  const QByteArray doctores = s_.lee("Resul/Doctores");
  const Salida otra = instala();
  ASSERT_EQ(otra.estado, 0) << otra.texto.toStdString();
  EXPECT_TRUE(clavesImpresas(otra.texto).isEmpty()) << otra.texto.toStdString();
  EXPECT_EQ(s_.lee("Instalacion"), instalacion);
  EXPECT_EQ(s_.lee("Resul/Doctores"), doctores);

  QList<QByteArray> libres;
  for (const QByteArray c : {"4711", "4712", "4713", "4714", "4715", "4716", "4717"})
    if (!iniciales.values().contains(c)) libres << c;

  // A step that cannot write, that is killed while it writes, or that is given the doctor's
  // PIN for the administrator leaves every file as it was.
  struct Fallo {
    const char* caso;
    QString limites;
    QStringList ajustes;
    const char* dice;
  };
  const Fallo fallos[] = {
      {"write fails",
       "trap '' XFSZ; ulimit -f 0",
       {"--clave-admin=" + libres[4]},
       "No se han podido escribir"},
      {"killed while writing",
       "ulimit -f 0",
       {"--clave-admin=" + libres[4], "--clave-maestra=" + libres[5]},
       ""},
      {"doctor's PIN for the administrator",
       "",
       {"--clave-admin=" + iniciales["doctor"]},
       "entraría como administrador"},
  };
  for (const Fallo& f : fallos) {
    SCOPED_TRACE(f.caso);
    const Salida r = instalaCon(f.ajustes, f.limites);
    EXPECT_NE(r.estado, 0) << r.texto.toStdString();
    EXPECT_TRUE(r.texto.contains(QString::fromUtf8(f.dice))) << r.texto.toStdString();
    EXPECT_EQ(s_.lee("Instalacion"), instalacion);
    EXPECT_EQ(s_.lee("Resul/Doctores"), doctores);
  }
  EXPECT_EQ(entraCon(libres[4]), std::nullopt);

  // New PINs for everyone: the administrator's and the master PIN are taken, the doctor's
  // PIN and the first-run code are not, and the report says which.
  const QByteArray admin = libres[0], maestra = libres[1], doctor = libres[2], inicial = libres[3];
  const QStringList ajustes{"--clave-admin=" + admin, "--clave-maestra=" + maestra,
                            "--doctor-clave=" + doctor, "--clave-inicial=" + inicial};
  const Salida nueva = instalaCon(ajustes);
  ASSERT_EQ(nueva.estado, 0) << nueva.texto.toStdString();
  const QMap<QString, QByteArray> puestas = clavesImpresas(nueva.texto);
  EXPECT_EQ(puestas, (QMap<QString, QByteArray>{{"admin", admin}, {"maestra", maestra}}))
      << nueva.texto.toStdString();
  EXPECT_TRUE(nueva.texto.contains("ZEL_DOCTOR_CLAVE") && nueva.texto.contains("ZEL_CLAVE_INICIAL"))
      << nueva.texto.toStdString();

  EXPECT_EQ(entraCon(admin), QByteArray(""));
  EXPECT_EQ(entraCon(maestra), QByteArray(""));
  EXPECT_EQ(entraCon(iniciales["doctor"]), QByteArray("D1"));
  EXPECT_EQ(entraCon(iniciales["admin"]), std::nullopt) << "the old administrator's PIN";
  EXPECT_EQ(entraCon(doctor), std::nullopt) << "the doctor's PIN not taken";
  EXPECT_EQ(s_.lee("Pref/Clave"), clave);

  // The same settings given again, as the CMake cache keeps them: nothing changes.
  const QByteArray instalacionNueva = s_.lee("Instalacion");
  const QByteArray doctoresNuevos = s_.lee("Resul/Doctores");
  const Salida repetida = instalaCon(ajustes);
  ASSERT_EQ(repetida.estado, 0) << repetida.texto.toStdString();
  EXPECT_TRUE(clavesImpresas(repetida.texto).isEmpty()) << repetida.texto.toStdString();
  EXPECT_EQ(s_.lee("Instalacion"), instalacionNueva);
  EXPECT_EQ(s_.lee("Resul/Doctores"), doctoresNuevos);
}

}  // namespace
