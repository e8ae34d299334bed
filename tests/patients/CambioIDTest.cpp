#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

#include "LimiteFichero.h"
#include "SuiteCambio.h"
#include "patients/CambioID.h"
#include "platform/Ficheros.h"

namespace {

using Estado = CambioID::Estado;

const QStringList& kCarpetas = SuiteCambio::kCarpetas;

QList<QByteArray> ids(const RegistroPacientes& r) { return r.IDs.mid(1, r.NumPacientes); }
QList<QByteArray> nombres(const RegistroPacientes& r) { return r.Nombres.mid(1, r.NumPacientes); }

}  // namespace

// Every result file of the old ID gets the new one, keeping the rest of its name and its
// contents; files of other IDs, also of IDs that only begin with the old one, stay.
TEST(CambioID, RenombraLosResultadosYElRegistroSinOrdenar) {
  SuiteCambio g({{"zz", "Zeta"}, {"ab1", "Ana"}, {"0", "Cero"}});
  for (const QString& c : kCarpetas) g.s.creaCarpeta("Resul/" + c);
  g.resultado("AV", "ab1(2024-03-05)101010", "");
  g.resultado("AV", "ab12(2024-03-05)101010", "");
  g.resultado("Dispar", "ab1(2023-01-02)090000xyz", "");
  g.resultado("Worth", "ab1(2024-03-05)111111", "");
  g.resultado("Worth", "AB1(2024-03-05)111111", "");
  g.resultado("Worth", "ab1", "");
  const CambioID c = g.cambia("ab1", " n-9 ");
  ASSERT_EQ(c.estado, Estado::Cambiado) << c.error.mensaje.toStdString();
  EXPECT_EQ(c.IDNuevo, "n-9");
  EXPECT_EQ(c.Renombrados, 3);
  EXPECT_EQ(g.ficheros("AV"), (QStringList{"ab12(2024-03-05)101010", "n-9(2024-03-05)101010"}));
  EXPECT_EQ(g.ficheros("Dispar"), QStringList{"n-9(2023-01-02)090000xyz"});
  EXPECT_EQ(g.s.lee("Resul/Dispar/n-9(2023-01-02)090000xyz"), "ab1(2023-01-02)090000xyz");
  EXPECT_EQ(g.ficheros("Worth"), (QStringList{"AB1(2024-03-05)111111", "ab1", "n-9(2024-03-05)111111"}));
  EXPECT_EQ(ids(g.enDisco()), (QList<QByteArray>{"zz", "n-9", "0"})) << "written in its current order";
  EXPECT_FALSE(g.s.existe("Resul/Cam-2024-03")) << "no journal record";
}

// Result files written by other programs, with the ID's "Ñ" as one byte or in UTF-8, are
// renamed by the names they have; the new ID takes each file's encoding and the rest of the
// name keeps its bytes.
TEST(CambioID, RenombraNombresDeOtrosProgramas) {
  SuiteCambio g({{"\xD1u", "Nu"}});
  for (const QString& c : kCarpetas) g.s.creaCarpeta("Resul/" + c);
  g.s.escribeConNombre("Resul/AV", "\xD1u(2024-03-05)101010", "uno");
  g.s.escribeConNombre("Resul/Worth", "\xC3\x91u(2024-03-05)111111", "dos");
  const CambioID c = g.cambia("\xD1u", "\xF1o");
  ASSERT_EQ(c.estado, Estado::Cambiado) << c.error.mensaje.toStdString();
  EXPECT_EQ(c.Renombrados, 2);
  const auto sistema = [&g](const QString& carpeta) {
    QList<QByteArray> n;
    for (const Ficheros::FicheroCarpeta& f : Ficheros::listaFicheros(g.s.ruta("Resul/" + carpeta)))
      n << f.NombreSistema;
    return n;
  };
  EXPECT_EQ(sistema("AV"), QList<QByteArray>{"\xF1o(2024-03-05)101010"});
  EXPECT_EQ(sistema("Worth"), QList<QByteArray>{"\xC3\xB1o(2024-03-05)111111"});
  EXPECT_EQ(ids(g.enDisco()), QList<QByteArray>{"\xF1o"});
}

TEST(CambioID, IDVacioOIgualNoHaceNada) {
  SuiteCambio g({{"ab1", "Ana"}});
  g.resultado("AV", "ab1(2024-03-05)101010");
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  for (const QByteArray t : {"", " %.", "ab1"}) {
    EXPECT_EQ(g.cambia("ab1", t, "ab1").estado, Estado::SinCambio) << t.toStdString();
    EXPECT_EQ(g.ficheros("AV"), QStringList{"ab1(2024-03-05)101010"});
    EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  }
}

// A file that already has a new name stops the change before anything is renamed, and is
// named in the error.
TEST(CambioID, NombreOcupadoNoCambiaNada) {
  SuiteCambio g({{"ab1", "Ana"}});
  g.resultado("AV", "ab1(2024-03-05)101010");
  g.resultado("Hess", "ab1(2024-03-05)101010");
  g.resultado("Hess", "n9(2024-03-05)101010", "otro paciente");
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  const CambioID c = g.cambia("ab1", "n9");
  EXPECT_EQ(c.estado, Estado::Fallo);
  EXPECT_EQ(c.error.codigo, CodigoError::NombreOcupado);
  EXPECT_TRUE(c.error.mensaje.contains("Hess/n9(2024-03-05)101010")) << c.error.mensaje.toStdString();
  EXPECT_EQ(g.ficheros("AV"), QStringList{"ab1(2024-03-05)101010"});
  EXPECT_EQ(g.s.lee("Resul/Hess/n9(2024-03-05)101010"), "otro paciente");
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
}

// A rename that the system refuses half-way (here a name too long for the file system, in
// the fourth folder) puts back every file already renamed and leaves the register.
TEST(CambioID, RenombreQueFallaAMitadSeDeshace) {
  SuiteCambio g({{"a", "Ana"}});
  for (const char* c : {"AV", "Estereo", "CSF"}) g.resultado(c, "a(2024-03-05)101010");
  const QString largo = "a(2024-03-05)101010" + QString(230, 'x');
  g.resultado("Dispar", largo);
  g.resultado("Worth", "a(2024-03-05)101010");
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  const CambioID c = g.cambia("a", "abcdefghijk");
  EXPECT_EQ(c.estado, Estado::Fallo);
  EXPECT_FALSE(c.error.mensaje.isEmpty());
  for (const char* carpeta : {"AV", "Estereo", "CSF", "Worth"})
    EXPECT_EQ(g.ficheros(carpeta), QStringList{"a(2024-03-05)101010"}) << carpeta;
  EXPECT_EQ(g.ficheros("Dispar"), QStringList{largo});
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_EQ(ids(g.registro.Tablas()), QList<QByteArray>{"a"});
}

// The register write that fails after the renames takes the renames back.
TEST(CambioID, RegistroQueNoSeGrabaDevuelveLosNombres) {
  SuiteCambio g({});
  {
    RegistroPacientes r;
    for (int i = 0; i < 300; ++i) r.AnadePaciente("P" + QByteArray::number(i), "Nombre de paciente");
    g.s.escribe("Resul/Pacientes", r.datosFichero());
  }
  g.resultado("AV", "P7(2024-03-05)101010");
  g.resultado("Worth", "P7(2024-03-06)101010");
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  CambioID c;
  {
    LimiteFichero limite(static_cast<rlim_t>(antes.size() - 10));
    c = g.cambia("P7", "Q7");
  }
  EXPECT_EQ(c.estado, Estado::Fallo);
  EXPECT_EQ(g.ficheros("AV"), QStringList{"P7(2024-03-05)101010"});
  EXPECT_EQ(g.ficheros("Worth"), QStringList{"P7(2024-03-06)101010"});
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_NE(g.registro.Tablas().BuscaID("P7"), 0);
}

// A registered new ID gets the warning first; the confirmed press merges, the entry that
// had the new ID remains with its name, and both patients' files are under the new ID.
TEST(CambioID, FusionTrasElAviso) {
  SuiteCambio g({{"old", "Nombre viejo"}, {"new", "Nombre nuevo"}, {"x", "Otro"}});
  g.resultado("AV", "old(2024-03-05)101010");
  g.resultado("AV", "new(2024-01-01)090000");
  const QByteArray antes = g.s.lee("Resul/Pacientes");
  EXPECT_EQ(g.cambia("old", "new").estado, Estado::Aviso);
  EXPECT_EQ(g.cambia("old", "new", "otro").estado, Estado::Aviso) << "a confirmation counts for its own ID";
  EXPECT_EQ(g.s.lee("Resul/Pacientes"), antes);
  EXPECT_EQ(g.ficheros("AV"), (QStringList{"new(2024-01-01)090000", "old(2024-03-05)101010"}));

  const CambioID c = g.cambia("old", "new", "new");
  ASSERT_EQ(c.estado, Estado::Cambiado) << c.error.mensaje.toStdString();
  EXPECT_EQ(ids(g.enDisco()), (QList<QByteArray>{"new", "x"}));
  EXPECT_EQ(nombres(g.enDisco()), (QList<QByteArray>{"Nombre nuevo", "Otro"}));
  EXPECT_EQ(g.ficheros("AV"), (QStringList{"new(2024-01-01)090000", "new(2024-03-05)101010"}));
}

// A confirmation for an ID that another program has deleted in between is a plain change:
// the only entry of the old ID is never dropped.
TEST(CambioID, ConfirmadaSinRegistroEsUnCambioSencillo) {
  SuiteCambio g({{"old", "Viejo"}, {"new", "Nuevo"}});
  ASSERT_EQ(g.cambia("old", "new").estado, Estado::Aviso);
  RegistroCompartido otro = g.otro();
  otro.Modifica([](RegistroPacientes& t) {
    t.QuitaEntrada(t.BuscaID("new"));
    RegistroCompartido::Cambio c;
    c.graba = true;
    return c;
  });
  ASSERT_EQ(g.cambia("old", "new", "new").estado, Estado::Cambiado);
  EXPECT_EQ(ids(g.enDisco()), QList<QByteArray>{"new"});
  EXPECT_EQ(nombres(g.enDisco()), QList<QByteArray>{"Viejo"});
}

// Killed at any moment of a change of ID over many files: every file is there once, under
// its old or its new name, with its contents; the register loads; a second run finishes.
TEST(CambioID, ProgramaMatadoNoPierdeNiMezclaFicheros) {
  SuiteCambio g({{"viejo", "Ana"}, {"otro", "Luis"}});
  const QString resul = g.s.ruta("Resul");
  constexpr int porCarpeta = 300;
  for (int c = 0; c < 7; ++c)
    for (int i = 0; i < porCarpeta; ++i) {
      const QString resto = QStringLiteral("(2024-03-05)%1").arg(i, 6, 10, QChar('0'));
      g.s.escribe(QStringLiteral("Resul/%1/viejo%2").arg(c).arg(resto), resto.toUtf8());
    }
  QProcess p;
  p.start(QStringLiteral(ZEL_MARTILLO), {"cambia", resul, "viejo", "nuevo"});
  ASSERT_TRUE(p.waitForReadyRead(10000));
  QThread::msleep(QRandomGenerator::global()->bounded(40));
  p.kill();
  p.waitForFinished();

  for (int c = 0; c < 7; ++c) {
    const QStringList f = QDir(resul + '/' + QString::number(c)).entryList(QDir::Files);
    ASSERT_EQ(f.size(), porCarpeta);
    for (const QString& n : f) {
      ASSERT_TRUE(n.startsWith("viejo(") || n.startsWith("nuevo(")) << n.toStdString();
      EXPECT_EQ(g.s.lee(QStringLiteral("Resul/%1/%2").arg(c).arg(n)), n.mid(5).toUtf8());
    }
  }
  RegistroPacientes r;
  ASSERT_TRUE(r.CargaPacientes(g.fichero()));
  QProcess otra;
  otra.start(QStringLiteral(ZEL_MARTILLO), {"cambia", resul, "viejo", "nuevo"});
  ASSERT_TRUE(otra.waitForFinished(60000));
  for (int c = 0; c < 7; ++c)
    for (const QString& n : QDir(resul + '/' + QString::number(c)).entryList(QDir::Files))
      EXPECT_TRUE(n.startsWith("nuevo(")) << n.toStdString();
  ASSERT_TRUE(r.CargaPacientes(g.fichero()));
  EXPECT_EQ(r.BuscaID("viejo"), 0);
  EXPECT_NE(r.BuscaID("nuevo"), 0);
}

// A merge keeps the entry already registered under the new ID; when that entry has no name
// and the one merged into it has, the name is not lost.
TEST(CambioID, FusionNoPierdeElUnicoNombre) {
  struct Caso {
    const char *guardado, *fusionado, *queda;
  };
  for (const Caso& k : {Caso{"", "Jose Nunez", "Jose Nunez"}, Caso{"Guardado", "Otro", "Guardado"},
                        Caso{"Guardado", "", "Guardado"}, Caso{"", "", ""}}) {
    SCOPED_TRACE(k.fusionado);
    SuiteCambio g({{"ZZ99", k.fusionado}, {"a", "Ana"}, {"x_9", k.guardado}});
    ASSERT_EQ(g.cambia("ZZ99", "x_9").estado, Estado::Aviso);
    ASSERT_EQ(g.cambia("ZZ99", "x_9", "x_9").estado, Estado::Cambiado);
    EXPECT_EQ(ids(g.enDisco()), (QList<QByteArray>{"a", "x_9"}));
    EXPECT_EQ(nombres(g.enDisco()), (QList<QByteArray>{"Ana", k.queda}));
  }
}

namespace {

// The kill rounds of a change of ID, or of a merge, over 7 x 40 result files. Each round
// starts from a fresh results folder, runs the change in a child and kills it after a random
// wait within the time a whole change takes; the next start then takes the register. Each
// end state is checked: no file lost, every file of the patient and the register on one ID,
// the record of the change gone, and the examiner told exactly when something was finished
// or undone.
struct Matanza {
  bool fusion = false;
  QByteArray viejo, nuevo, nombre;  // the patient changed and its name
  static constexpr int kCarpetas = 7, kPorCarpeta = 40;

  int sinEmpezar = 0, yaHecho = 0, terminados = 0, deshechos = 0, partidos = 0;

  QString resto(int i) const { return QStringLiteral("(2024-03-05)%1").arg(i, 6, 10, QChar('0')); }

  std::unique_ptr<SuitePacientes> prepara() const {
    auto g =
        fusion ? std::make_unique<SuitePacientes>(std::initializer_list<std::pair<const char*, const char*>>{
                     {"ZZ99", "Jose Nunez"}, {"otro", "Luis"}, {"x_9", ""}})
               : std::make_unique<SuitePacientes>(std::initializer_list<std::pair<const char*, const char*>>{
                     {"viejo", "Ana"}, {"otro", "Luis"}});
    for (int c = 0; c < kCarpetas; ++c) {
      for (int i = 0; i < kPorCarpeta; ++i)
        g->s.escribe(QStringLiteral("Resul/%1/%2%3").arg(c).arg(QString::fromLatin1(viejo), resto(i)),
                     resto(i).toUtf8());
      // Files of the patient merged into, and of another one, that stay as they are.
      g->s.escribe(QStringLiteral("Resul/%1/%2(2023-01-01)000000").arg(c).arg(QString::fromLatin1(nuevo)),
                   "n");
      g->s.escribe(QStringLiteral("Resul/%1/otro(2024-03-05)000000").arg(c), "o");
    }
    return g;
  }

  // Files of the patient under the old and under the new ID; any file lost or damaged fails.
  std::pair<int, int> cuenta(const SuitePacientes& g) const {
    int viejos = 0, nuevos = 0;
    for (int c = 0; c < kCarpetas; ++c) {
      const QString carpeta = g.s.ruta("Resul/" + QString::number(c));
      QStringList f = QDir(carpeta).entryList(QDir::Files);
      EXPECT_EQ(f.size(), kPorCarpeta + 2) << "folder " << c;
      EXPECT_TRUE(f.contains("otro(2024-03-05)000000"));
      EXPECT_TRUE(f.contains(QString::fromLatin1(nuevo) + "(2023-01-01)000000"));
      for (int i = 0; i < kPorCarpeta; ++i) {
        const bool v = f.contains(QString::fromLatin1(viejo) + resto(i));
        const bool n = f.contains(QString::fromLatin1(nuevo) + resto(i));
        EXPECT_NE(v, n) << "file " << i << " of folder " << c << " is there once";
        viejos += v;
        nuevos += n;
        const QString nombre = QString::fromLatin1(n ? nuevo : viejo) + resto(i);
        if (v || n) {
          EXPECT_EQ(g.s.lee(QStringLiteral("Resul/%1/%2").arg(c).arg(nombre)), resto(i).toUtf8());
        }
      }
    }
    return {viejos, nuevos};
  }

  // One round killed after `microsegundos` (none: the change runs to its end); returns the
  // time from the change's start to the child's end.
  qint64 ronda(qint64 microsegundos) {
    std::unique_ptr<SuitePacientes> g = prepara();
    QProcess p;
    QStringList a{"cambia", g->s.ruta("Resul"), QString::fromLatin1(viejo), QString::fromLatin1(nuevo)};
    if (fusion) a << QString::fromLatin1(nuevo);
    p.start(QStringLiteral(ZEL_MARTILLO), a);
    EXPECT_TRUE(p.waitForReadyRead(20000));
    QElapsedTimer reloj;
    reloj.start();
    if (microsegundos >= 0) {
      QThread::usleep(static_cast<unsigned long>(microsegundos));
      p.kill();
    }
    EXPECT_TRUE(p.waitForFinished(60000));
    const qint64 duracion = reloj.nsecsElapsed() / 1000;
    if (microsegundos < 0) {
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    }

    const auto [viejosAntes, nuevosAntes] = cuenta(*g);
    partidos += viejosAntes > 0 && nuevosAntes > 0;

    // The next start.
    RegistroCompartido siguiente(g->fichero(), DiarioCambios(g->diario(), "2024-03-05"));
    QList<CambioPendiente::Recuperacion> avisos;
    siguiente.AlRecuperar = [&avisos](const CambioPendiente::Recuperacion& r) { avisos << r; };
    const Resultado r = siguiente.CargaPacientes();
    EXPECT_TRUE(r.ok()) << r.mensaje.toStdString();
    EXPECT_FALSE(g->s.existe("Resul/Pacientes.cambio")) << "the record is gone";
    const auto [viejos, nuevos] = cuenta(*g);
    const bool todoNuevo = nuevos == kCarpetas * kPorCarpeta;
    EXPECT_TRUE(todoNuevo || viejos == kCarpetas * kPorCarpeta) << viejos << " old, " << nuevos << " new";

    // The register, as the file holds it, on the same ID as the files.
    const RegistroPacientes t = g->enDisco();
    if (todoNuevo) {
      EXPECT_EQ(t.BuscaID(viejo), 0);
      EXPECT_NE(t.BuscaID(nuevo), 0);
      if (t.BuscaID(nuevo) != 0) {
        EXPECT_EQ(t.Nombres[t.BuscaID(nuevo)], nombre);
      }
      EXPECT_EQ(t.NumPacientes, 2);
    } else {
      EXPECT_NE(t.BuscaID(viejo), 0);
      EXPECT_EQ(t.BuscaID(nuevo) != 0, fusion);
      EXPECT_EQ(t.NumPacientes, fusion ? 3 : 2);
    }
    EXPECT_EQ(siguiente.Tablas().NumPacientes, t.NumPacientes) << "memory is what the file holds";

    EXPECT_LE(avisos.size(), 1);
    if (avisos.isEmpty()) {
      // Nothing was left half done: the child was killed before its record, or after.
      EXPECT_TRUE(viejosAntes == 0 || nuevosAntes == 0);
      (todoNuevo ? yaHecho : sinEmpezar) += 1;
    } else {
      EXPECT_EQ(avisos[0].IDViejo, viejo);
      EXPECT_EQ(avisos[0].IDNuevo, nuevo);
      EXPECT_EQ(avisos[0].Nombre, nombre);
      EXPECT_EQ(avisos[0].Fusion, fusion);
      EXPECT_EQ(avisos[0].Terminado, todoNuevo);
      (todoNuevo ? terminados : deshechos) += 1;
    }
    return duracion;
  }

  void corre(int rondas) {
    // A whole change, the shortest of three (a first run is slowed by cold caches), to know
    // how long the kills may wait.
    qint64 entera = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) entera = std::min(entera, ronda(-1));
    ASSERT_EQ(yaHecho, 3);
    yaHecho = 0;
    // On a loaded machine more kills land outside the renames: the rounds go on, up to four
    // times as many, until some kills fell among them and some were finished or undone.
    const auto faltan = [this] { return partidos == 0 || terminados + deshechos == 0; };
    int i = 0;
    for (; (i < rondas || (faltan() && i < 4 * rondas)) && !::testing::Test::HasFailure(); ++i) {
      SCOPED_TRACE(i);
      ronda(QRandomGenerator::global()->bounded(entera + entera / 5 + 1));
    }
    std::printf(
        "%s of %d files killed %d times (a whole one takes %lld us): %d before it began, %d after it ended, "
        "%d left split between the IDs, %d finished and %d undone at the next start\n",
        fusion ? "Merge" : "Change of ID", kCarpetas * kPorCarpeta, i, static_cast<long long>(entera),
        sinEmpezar, yaHecho, partidos, terminados, deshechos);
    EXPECT_GT(partidos, 0) << "some kills fell among the renames";
    EXPECT_GT(terminados + deshechos, 0);
  }
};

}  // namespace

TEST(CambioID, MatadoEnCualquierMomentoQuedaEnUnSoloID) {
  Matanza m;
  m.viejo = "viejo";
  m.nuevo = "nuevo";
  m.nombre = "Ana";
  m.corre(150);
}

TEST(CambioID, FusionMatadaEnCualquierMomentoQuedaEnUnSoloID) {
  Matanza m;
  m.fusion = true;
  m.viejo = "ZZ99";
  m.nuevo = "x_9";
  m.nombre = "Jose Nunez";
  m.corre(150);
}
