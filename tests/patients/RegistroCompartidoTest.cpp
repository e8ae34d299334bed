#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include "CarpetaSoloLectura.h"
#include "LimiteFichero.h"
#include "SuiteCambio.h"
#include "patients/ActualizaPaciente.h"
#include "patients/AltaPaciente.h"
#include "patients/BorraPaciente.h"
#include "platform/CerrojoFichero.h"
#include "suite/Cifrado.h"

namespace {

using Estado = AltaPaciente::Estado;

AltaPaciente incluye(RegistroCompartido& r, const QByteArray& id, const QByteArray& nombre = "n") {
  return AltaPaciente::IncluyePaciente(r, ReglaID(), id, nombre);
}

QList<QByteArray> ids(const RegistroPacientes& r) { return r.IDs.mid(1, r.NumPacientes); }

QProcess* arranca(const QStringList& argumentos) {
  auto* p = new QProcess;
  p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p->start(QStringLiteral(ZEL_MARTILLO), argumentos);
  EXPECT_TRUE(p->waitForStarted());
  return p;
}

// Whether another program could take the register's lock at this moment.
QByteArray cerrojoParaOtro(const QString& fichero) {
  std::unique_ptr<QProcess> p(arranca({"mira", fichero}));
  EXPECT_TRUE(p->waitForFinished(10000));
  return p->readAllStandardOutput().trimmed();
}

RegistroCompartido::Cambio limpia(RegistroPacientes& t) {
  RegistroCompartido::Cambio c;
  c.graba = t.LimpiaIDs(ReglaID());
  if (c.graba) t.OrdenaPorID();
  return c;
}

}  // namespace

// The start-up's cleaning works on the tables its load read, with the lock still held, so
// the file is read once: no other program can save in between. What it changed is written
// (with no journal record) and memory is what the file then holds; a cleaning that refuses
// writes nothing.
TEST(RegistroCompartido, LimpiezaDeArranqueBajoElCerrojoDeLaCarga) {
  SuitePacientes g({{"b.2", "Bea"}, {"a1", "Ana"}, {"%%", "Nadie"}});
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  RegistroCompartido r(g.fichero(), DiarioCambios(g.diario(), "2024-03-05"));
  ASSERT_FALSE(r.CargaPacientes([](RegistroPacientes&) {
    RegistroCompartido::Cambio c;
    c.error = Resultado::Error(CodigoError::FicheroIlegible, "no");
    return c;
  }));
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);

  QList<QByteArray> leidos;
  QByteArray otro;
  ASSERT_TRUE(r.CargaPacientes([&](RegistroPacientes& t) {
    leidos = ids(t);
    otro = cerrojoParaOtro(g.fichero());
    return limpia(t);
  }));
  EXPECT_EQ(leidos, (QList<QByteArray>{"b.2", "a1", "%%"}));
  EXPECT_EQ(otro, "ocupado");
  EXPECT_EQ(ids(g.enDisco()), (QList<QByteArray>{"a1", "b2"}));
  EXPECT_EQ(g.enDisco().Nombres[2], "Bea");
  EXPECT_EQ(ids(r.Tablas()), ids(g.enDisco()));
  EXPECT_FALSE(r.Refresca()) << "memory is what the file holds";
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
  EXPECT_EQ(cerrojoParaOtro(g.fichero()), "libre");

  // A clean register is not written again.
  const QByteArray limpio = g.s.lee("Resul/Pacientes");
  const QDateTime cuando = QFileInfo(g.fichero()).lastModified();
  QThread::msleep(20);
  ASSERT_TRUE(r.CargaPacientes(limpia));
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), limpio);
  EXPECT_EQ(QFileInfo(g.fichero()).lastModified(), cuando);
}

// The program that loaded the register at start-up adds to what another program saved
// since, and loses none of it.
TEST(RegistroCompartido, UnCambioSeAplicaALoQueHayAhoraEnElFichero) {
  SuitePacientes g;
  RegistroCompartido otro = g.otro();
  ASSERT_EQ(incluye(otro, "b1").estado, Estado::Incluido);
  ASSERT_EQ(incluye(g.registro, "a1").estado, Estado::Incluido);
  EXPECT_EQ(ids(g.enDisco()), (QList<QByteArray>{"0", "a1", "b1", "zz"}));
  EXPECT_EQ(ids(g.registro.Tablas()), ids(g.enDisco())) << "memory is what the file holds";

  // An ID the other program registered in between is registered for this one too.
  ASSERT_EQ(incluye(otro, "c1").estado, Estado::Incluido);
  EXPECT_EQ(incluye(g.registro, "c1").estado, Estado::YaRegistrado);
  EXPECT_EQ(g.registrosDiario().size(), 3);
}

TEST(RegistroCompartido, RefrescaSoloCuandoOtroCambioElFichero) {
  SuitePacientes g;
  EXPECT_FALSE(g.registro.Refresca());
  RegistroCompartido otro = g.otro();
  incluye(otro, "b1");
  Resultado e;
  EXPECT_TRUE(g.registro.Refresca(&e)) << e.mensaje.toStdString();
  EXPECT_NE(g.registro.Tablas().BuscaID("b1"), 0);
  EXPECT_FALSE(g.registro.Refresca());

  // A register damaged by someone else is reported and memory keeps what it had.
  g.s.escribe("Resul/Pacientes", "-5\r\n\"x\",");
  EXPECT_FALSE(g.registro.Refresca(&e));
  EXPECT_EQ(e.codigo, CodigoError::FormatoIncorrecto);
  EXPECT_EQ(g.registro.Tablas().NumPacientes, 3);
  EXPECT_EQ(incluye(g.registro, "a1").estado, Estado::Fallo);
}

// A register write that fails part-way (a full disk) changes nothing and leaves no
// journal record.
TEST(RegistroCompartido, RegistroQueNoSeGrabaNoDejaAnotacion) {
  SuitePacientes g;
  g.s.escribe("Resul/Pacientes", [] {
    RegistroPacientes r;
    for (int i = 0; i < 400; ++i) r.AnadePaciente("P" + QByteArray::number(i), "Nombre largo de paciente");
    return r.datosFichero();
  }());
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  AltaPaciente a;
  {
    LimiteFichero limite(static_cast<rlim_t>(antes.size()));
    a = incluye(g.registro, "nuevo", "Nombre largo de paciente");
  }
  EXPECT_EQ(a.estado, Estado::Fallo);
  EXPECT_FALSE(a.error.mensaje.isEmpty());
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
  EXPECT_EQ(g.registro.Tablas().NumPacientes, 400) << "memory is the file as read under the lock";
  EXPECT_EQ(g.registro.Tablas().BuscaID("nuevo"), 0);
  // Every attempt fails the same way, and still no record.
  {
    LimiteFichero limite(static_cast<rlim_t>(antes.size()));
    incluye(g.registro, "nuevo", "Nombre largo de paciente");
  }
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
  EXPECT_EQ(incluye(g.registro, "nuevo").estado, Estado::Incluido);
}

// A journal that cannot take the record (full, or read-only) puts the register back: no
// change without its record, no record without its change.
TEST(RegistroCompartido, AnotacionQueFallaDevuelveElRegistro) {
  SuitePacientes g;
  const QByteArray diario(5000, 'x');
  g.s.escribe("Resul/Cam-2024-03", diario);
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  AltaPaciente a;
  {
    LimiteFichero limite(5030);
    a = incluye(g.registro, "nuevo", "Ana");
  }
  EXPECT_EQ(a.estado, Estado::Fallo);
  EXPECT_TRUE(a.error.mensaje.contains("Cam-2024-03"));
  EXPECT_EQ(g.s.lee("Resul/Cam-2024-03"), diario) << "a record written in part is taken back";
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_EQ(g.registro.Tablas().BuscaID("nuevo"), 0);
  EXPECT_FALSE(g.registro.Refresca()) << "memory matches the file";

  // A journal that cannot be opened at all.
  RegistroCompartido sinDiario(g.fichero(), DiarioCambios(g.s.ruta("No/Cam-2024-03"), "2024-03-05"));
  ASSERT_TRUE(sinDiario.CargaPacientes());
  EXPECT_EQ(BorraPaciente::Borra(sinDiario, "zz", "").estado, BorraPaciente::Estado::Fallo);
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_NE(sinDiario.Tablas().BuscaID("zz"), 0);
}

TEST(RegistroCompartido, CerrojoDeOtroProgramaNoSeEsperaSinFin) {
  SuitePacientes g;
  std::unique_ptr<QProcess> p(arranca({"retiene", g.fichero(), "3000"}));
  ASSERT_TRUE(p->waitForReadyRead(10000));
  ASSERT_EQ(p->readLine().trimmed(), "tomado");
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  const AltaPaciente a = incluye(g.registro, "nuevo");
  EXPECT_EQ(a.estado, Estado::Fallo);
  EXPECT_EQ(a.error.codigo, CodigoError::FicheroOcupado);
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
  p->kill();
  p->waitForFinished();
  EXPECT_EQ(incluye(g.registro, "nuevo").estado, Estado::Incluido) << "a killed holder leaves no lock";
}

// Two programs adding, updating and deleting on one register at the same moment: every
// change of both is in the file afterwards, and every change has its one record.
TEST(RegistroCompartido, DosProgramasALaVezNoPierdenCambios) {
  SuitePacientes g({});
  constexpr int n = 120;
  std::unique_ptr<QProcess> a(arranca({"alta", g.fichero(), "a", QString::number(n)}));
  std::unique_ptr<QProcess> b(arranca({"alta", g.fichero(), "b", QString::number(n)}));
  ASSERT_TRUE(a->waitForFinished(120000));
  ASSERT_TRUE(b->waitForFinished(120000));
  EXPECT_EQ(a->exitCode(), 0);
  EXPECT_EQ(b->exitCode(), 0);

  const RegistroPacientes r = g.enDisco();
  QSet<QByteArray> esperados;
  for (const char* prefijo : {"a", "b"})
    for (int i = 0; i < n; ++i)
      if (i % 3 != 0) esperados.insert(prefijo + QByteArray::number(i));
  ASSERT_EQ(r.NumPacientes, esperados.size());
  for (int i = 1; i <= r.NumPacientes; ++i) {
    EXPECT_TRUE(esperados.contains(r.IDs[i])) << r.IDs[i].toStdString();
    EXPECT_EQ(r.Nombres[i], "Otro " + r.IDs[i]);
  }
  // The helper keeps its journal beside the register.
  LectorRegistro l(g.s.lee("Resul/Pacientes-Cam"));
  int registros = 0;
  while (!l.fin()) {
    for (int k = 0; k < 7; ++k) l.leeTexto();
    ++registros;
  }
  EXPECT_EQ(registros, 2 * (n + n + n / 3));
}

// A program killed at any moment of its saves leaves a register that loads, no lock, and
// no journal record of an addition that the register does not hold.
TEST(RegistroCompartido, ProgramaMatadoDuranteLosCambios) {
  SuitePacientes g({});
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    std::unique_ptr<QProcess> p(arranca({"alta", g.fichero(), "v" + QString::number(vuelta) + "x", "400"}));
    QThread::msleep(30 + QRandomGenerator::global()->bounded(300));
    p->kill();
    p->waitForFinished();

    RegistroPacientes r;
    ASSERT_TRUE(r.CargaPacientes(g.fichero())) << "round " << vuelta;
    QSet<QByteArray> anadidos, borrados;
    LectorRegistro l(g.s.lee("Resul/Pacientes-Cam"));
    while (!l.fin()) {
      l.leeTexto();
      l.leeTexto();
      const int accion = l.leeEntero();
      l.leeEntero();
      const QByteArray id = accion == 5 ? l.leeTexto() : Cifrado::DescifraTexto(l.leeTexto());
      l.leeTexto();
      l.leeTexto();
      (accion == 2 ? borrados : anadidos).insert(id);
    }
    for (const QByteArray& id : anadidos)
      if (!borrados.contains(id)) {
        EXPECT_NE(r.BuscaID(id), 0) << id.toStdString() << " round " << vuelta;
      }
  }
  EXPECT_EQ(incluye(g.registro, "fin").estado, Estado::Incluido);
}

// A results folder that cannot be written (a read-only share, a user without the right):
// the register is read without its lock, in the older format too; what only reads works;
// every change is refused with one code naming the folder, and nothing is written. Once the
// folder can be written again, changes go through.
TEST(RegistroCompartido, CarpetaSoloLecturaSeLeeYNoSeCambia) {
  for (const bool antiguo : {false, true}) {
    SCOPED_TRACE(antiguo ? "older format" : "current format");
    SuiteCambio g({{"a1", "Ana"}, {"b2", "Bea"}});
    if (antiguo) g.s.escribe("Resul/Pacientes", "1\r\n\"a1\",\"Ana\"\r\n\"b2\",\"Bea\"\r\n");
    g.resultado("AV", "a1(2024-03-05)101010");
    // A folder shared read-only gives no lock file of an earlier run either.
    QFile::remove(g.s.ruta("Resul/Pacientes.lock"));
    const QByteArray antes = g.s.lee("Resul/Pacientes");
    RegistroCompartido r(g.fichero(), DiarioCambios(g.diario(), "2024-03-05"));
    r.EsperaCerrojo = std::chrono::milliseconds(300);
    {
      CarpetaSoloLectura ro(g.s, "Resul");
      if (!ro.valida()) GTEST_SKIP() << ro.porQueNo().toStdString();
      // The start-up's cleaning changes only what memory holds.
      ASSERT_TRUE(r.CargaPacientes([](RegistroPacientes& t) {
        RegistroCompartido::Cambio c = limpia(t);
        if (t.NumPacientes == 2) t.Nombres.pon(2, "Limpia");
        c.graba = true;
        return c;
      }));
      EXPECT_TRUE(r.SoloLectura());
      EXPECT_EQ(ids(r.Tablas()), (QList<QByteArray>{"a1", "b2"}));
      EXPECT_EQ(r.Tablas().Nombres[2], "Limpia");
      EXPECT_EQ(r.Tablas().Nombres[1], "Ana");
      EXPECT_FALSE(r.Refresca());

      const QString carpeta = QDir::toNativeSeparators(g.s.ruta("Resul"));
      const ReglaID regla;
      const QList<std::pair<const char*, Resultado>> cambios = {
          {"add", AltaPaciente::IncluyePaciente(r, regla, "n1", "Nuevo").error},
          {"update",
           ActualizaPaciente::Actualiza(r, regla, PacienteElegido{1, "a1", "Ana"}, "a1", "Otra").error},
          {"delete", BorraPaciente::Borra(r, "b2", "").error},
          {"change of ID", CambioID::CambiaID(r, regla, g.carpetas(), "a1", "c3", "").error},
          {"merge", CambioID::CambiaID(r, regla, g.carpetas(), "a1", "b2", "b2").error},
      };
      for (const auto& [que, e] : cambios) {
        EXPECT_EQ(e.codigo, CodigoError::CarpetaSoloLectura) << que;
        EXPECT_EQ(e.mensaje, carpeta) << que;
      }
    }
    EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
    EXPECT_FALSE(g.s.existe("Resul/Pacientes.lock"));
    EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03"));
    EXPECT_EQ(g.ficheros("AV"), QStringList{"a1(2024-03-05)101010"});

    EXPECT_EQ(incluye(r, "n1").estado, Estado::Incluido);
    EXPECT_FALSE(r.SoloLectura());
    EXPECT_NE(g.enDisco().BuscaID("n1"), 0);
  }
}
