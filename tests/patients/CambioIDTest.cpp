#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "LimiteFichero.h"
#include "SuitePacientes.h"
#include "patients/CambioID.h"
#include "platform/Ficheros.h"

namespace {

using Estado = CambioID::Estado;

const QStringList kCarpetas = {"AV", "Estereo", "CSF", "Dispar", "Vergencias", "Hess", "Worth"};

struct SuiteCambio : SuitePacientes {
  using SuitePacientes::SuitePacientes;
  QList<QString> carpetas() const {
    QList<QString> c;
    for (const QString& n : kCarpetas) c << s.ruta("Resul/" + n);
    return c;
  }
  void resultado(const QString& carpeta, const QString& nombre, const QByteArray& datos = "r") const {
    s.escribe("Resul/" + carpeta + '/' + nombre, datos.isEmpty() ? nombre.toUtf8() : datos);
  }
  QStringList ficheros(const QString& carpeta) const {
    QStringList l = QDir(s.ruta("Resul/" + carpeta)).entryList(QDir::Files);
    l.sort();
    return l;
  }
  CambioID cambia(const QByteArray& viejo, const QByteArray& textoID2, const QByteArray& confirmada = "") {
    return CambioID::CambiaID(registro, ReglaID(), carpetas(), viejo, textoID2, confirmada);
  }
};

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
