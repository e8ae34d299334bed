#include <gtest/gtest.h>

#include "LimiteFichero.h"
#include "SuiteCambio.h"
#include "patients/AltaPaciente.h"
#include "patients/CambioPendiente.h"
#include "platform/CerrojoFichero.h"
#include "platform/Ficheros.h"

namespace {

using Paso = RenombraResultados::Paso;
using Recuperacion = CambioPendiente::Recuperacion;

// A change of "viejo" (Ana) into `nuevo` over three files in each folder, written down and
// stopped after `renombrados` renames, as a program killed there leaves it.
struct Interrumpido {
  explicit Interrumpido(bool fusion = false, const char* nombreNuevo = "")
      : g(fusion ? SuiteCambio({{"viejo", "Ana"}, {"otro", "Luis"}, {"nuevo", nombreNuevo}})
                 : SuiteCambio({{"viejo", "Ana"}, {"otro", "Luis"}})) {
    for (const QString& c : SuiteCambio::kCarpetas)
      for (int i = 0; i < 3; ++i) g.resultado(c, QStringLiteral("viejo(2024-03-05)10101%1").arg(i), "");
    g.resultado("AV", "otro(2024-03-05)101010", "");
    c.Fusion = fusion;
    c.IDViejo = "viejo";
    c.IDNuevo = "nuevo";
    c.Pasos = RenombraResultados::Prepara(g.carpetas(), "viejo", "nuevo").Pasos();
    EXPECT_EQ(c.Pasos.size(), 21);
    EXPECT_TRUE(c.Anota(g.fichero()));
  }
  void renombra(qsizetype n) const {
    for (qsizetype i = 0; i < n; ++i)
      ASSERT_TRUE(Ficheros::renombra(c.Pasos[i].carpeta, c.Pasos[i].desde, c.Pasos[i].hasta));
  }
  void grabaRegistro() const {
    RegistroPacientes t = g.enDisco();
    c.AplicaARegistro(t);
    ASSERT_TRUE(t.GrabaPacientes(g.fichero()));
  }
  // The next start: the register taken by a program of its own.
  Resultado siguiente() {
    RegistroCompartido r(g.fichero(), DiarioCambios(g.diario(), "2024-03-05"));
    r.AlRecuperar = [this](const Recuperacion& x) { avisos << x; };
    return r.CargaPacientes();
  }
  // The patient's files all under `id` (the other patient's file untouched).
  bool todosBajo(const QString& id) const {
    QStringList l = g.todos();
    if (!l.removeOne("AV/otro(2024-03-05)101010")) return false;
    for (const QString& f : l)
      if (!f.section('/', 1).startsWith(id + '(')) return false;
    return l.size() == 21;
  }

  SuiteCambio g;
  CambioPendiente c;
  QList<Recuperacion> avisos;
};

}  // namespace

// The record keeps every name byte for byte, and its folders relative to the register, so
// that another station that reaches the suite by another path finds them.
TEST(CambioPendiente, RegistroIdaYVueltaDesdeOtraRuta) {
  CambioPendiente c;
  c.Fusion = true;
  c.IDViejo = "\xD1u 1";
  c.IDNuevo = "x_9";
  c.Pasos = {Paso{"/a/Resul/AV",
                  {"\xD1u(2024-03-05)1 \"%\"", "\xC3\x91u(2024-03-05)1 \"%\""},
                  {"x_9(2024-03-05)1 \"%\"", "x_9(2024-03-05)1 \"%\""}},
             Paso{"/a/Resul/Hess", {"\xD1u(x)", "\xD1u(x)"}, {"x_9(x)", "x_9(x)"}}};
  const QByteArray d = c.datos("/a/Resul");
  EXPECT_FALSE(d.contains("/a/")) << d.constData();
  CambioPendiente l;
  ASSERT_TRUE(CambioPendiente::desdeDatos(d, "/b/otra/Resul", l));
  EXPECT_TRUE(l.Fusion);
  EXPECT_EQ(l.IDViejo, c.IDViejo);
  EXPECT_EQ(l.IDNuevo, c.IDNuevo);
  ASSERT_EQ(l.Pasos.size(), 2);
  EXPECT_EQ(l.Pasos[0].carpeta, "/b/otra/Resul/AV");
  EXPECT_EQ(l.Pasos[1].carpeta, "/b/otra/Resul/Hess");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(l.Pasos[i].desde.Nombre, c.Pasos[i].desde.Nombre);
    EXPECT_EQ(l.Pasos[i].desde.NombreSistema, c.Pasos[i].desde.NombreSistema);
    EXPECT_EQ(l.Pasos[i].hasta.Nombre, c.Pasos[i].hasta.Nombre);
    EXPECT_EQ(l.Pasos[i].hasta.NombreSistema, c.Pasos[i].hasta.NombreSistema);
  }

  // Anything but a whole record is refused.
  const qsizetype fin = d.lastIndexOf("fin");
  QByteArray otraCuenta = d;
  otraCuenta.replace("\n2\n", "\n3\n");
  for (const QByteArray& mal : {QByteArray(), d.left(fin), d.left(d.size() - 1) + "x\n", otraCuenta,
                                QByteArray(d).replace("fusion", "otra"), QByteArray(d).replace("ZEL", "XEL")})
    EXPECT_FALSE(CambioPendiente::desdeDatos(mal, "/b", l)) << mal.constData();
}

// Wherever the change stopped, the next start brings files and register onto one ID and
// removes the record: it finishes the change while every file can still take its new name,
// and undoes it when one cannot.
TEST(CambioPendiente, LaSiguienteTomaTerminaODeshace) {
  struct Caso {
    const char* donde;
    qsizetype renombrados;
    bool registroEscrito, nombreOcupado, terminado;
  };
  for (const Caso& k :
       {Caso{"written down only", 0, false, false, true},
        Caso{"half the files renamed", 10, false, false, true},
        Caso{"every file renamed", 21, false, false, true}, Caso{"register written", 21, true, false, true},
        Caso{"a new name taken meanwhile", 10, false, true, false}}) {
    SCOPED_TRACE(k.donde);
    Interrumpido x;
    x.renombra(k.renombrados);
    if (k.registroEscrito) x.grabaRegistro();
    const QString intruso =
        QStringLiteral("Worth/%1").arg(QString::fromLatin1(x.c.Pasos.last().hasta.Nombre));
    if (k.nombreOcupado) x.g.resultado("Worth", intruso.section('/', 1), "de otro");
    const QByteArray registroAntes = x.g.s.lee("Resul/Pacientes");

    const Resultado r = x.siguiente();
    ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
    EXPECT_FALSE(x.g.s.existe("Resul/Pacientes.cambio"));
    if (k.nombreOcupado) {
      EXPECT_EQ(x.g.s.lee("Resul/" + intruso), "de otro") << "another's file is never touched";
      QFile::remove(x.g.s.ruta("Resul/" + intruso));
    }
    EXPECT_TRUE(x.todosBajo(k.terminado ? "nuevo" : "viejo")) << x.g.todos().join(' ').toStdString();
    const RegistroPacientes t = x.g.enDisco();
    EXPECT_EQ(t.BuscaID("viejo") == 0, k.terminado);
    EXPECT_EQ(t.BuscaID("nuevo") != 0, k.terminado);
    if (k.registroEscrito) {
      EXPECT_EQ(x.g.s.lee("Resul/Pacientes"), registroAntes);
    }
    ASSERT_EQ(x.avisos.size(), 1);
    EXPECT_EQ(x.avisos[0].IDViejo, "viejo");
    EXPECT_EQ(x.avisos[0].IDNuevo, "nuevo");
    EXPECT_EQ(x.avisos[0].Nombre, "Ana");
    EXPECT_FALSE(x.avisos[0].Fusion);
    EXPECT_EQ(x.avisos[0].Terminado, k.terminado);

    // Taken once more, nothing is left to do.
    x.avisos.clear();
    ASSERT_TRUE(x.siguiente());
    EXPECT_TRUE(x.avisos.isEmpty());
  }
}

// A merge cut short is finished as a merge: one entry for the new ID, which keeps the name
// of the merged patient when it had none.
TEST(CambioPendiente, FusionInterrumpidaSeTerminaComoFusion) {
  Interrumpido x(true, "");
  x.renombra(7);
  ASSERT_TRUE(x.siguiente());
  EXPECT_TRUE(x.todosBajo("nuevo"));
  const RegistroPacientes t = x.g.enDisco();
  EXPECT_EQ(t.NumPacientes, 2);
  EXPECT_EQ(t.BuscaID("viejo"), 0);
  ASSERT_NE(t.BuscaID("nuevo"), 0);
  EXPECT_EQ(t.Nombres[t.BuscaID("nuevo")], "Ana");
  ASSERT_EQ(x.avisos.size(), 1);
  EXPECT_TRUE(x.avisos[0].Fusion);
  EXPECT_TRUE(x.avisos[0].Terminado);
}

// A register that cannot be written while the change is being finished (a full disk): the
// change is undone instead, and the files are back under the ID the register keeps.
TEST(CambioPendiente, RegistroQueNoSeGrabaAlTerminarDeshace) {
  Interrumpido x;
  {
    RegistroPacientes t = x.g.enDisco();
    for (int i = 0; i < 300; ++i) t.AnadePaciente("P" + QByteArray::number(i), "Nombre de paciente");
    ASSERT_TRUE(t.GrabaPacientes(x.g.fichero()));
  }
  x.renombra(21);
  const QByteArray antes = x.g.s.lee("Resul/Pacientes");
  Resultado r;
  {
    LimiteFichero limite(static_cast<rlim_t>(antes.size() - 10));
    r = x.siguiente();
  }
  ASSERT_TRUE(r.ok()) << r.mensaje.toStdString();
  EXPECT_EQ(x.g.s.lee("Resul/Pacientes"), antes);
  EXPECT_TRUE(x.todosBajo("viejo"));
  EXPECT_FALSE(x.g.s.existe("Resul/Pacientes.cambio"));
  ASSERT_EQ(x.avisos.size(), 1);
  EXPECT_FALSE(x.avisos[0].Terminado);
}

// A change left behind by another station while this program runs is settled before this
// program's next change, which then applies to the settled register; the examiner is told
// once the lock is given back.
TEST(CambioPendiente, SeRecuperaAntesDelSiguienteCambio) {
  Interrumpido x;
  x.renombra(5);
  bool cerrojoLibre = false;
  QList<Recuperacion> avisos;
  x.g.registro.AlRecuperar = [&](const Recuperacion& r) {
    avisos << r;
    CerrojoFichero c(x.g.registro.FicheroCerrojo());
    cerrojoLibre = c.toma(std::chrono::milliseconds(0)).ok();
  };
  const AltaPaciente a = AltaPaciente::IncluyePaciente(x.g.registro, ReglaID(), "n1", "Nuevo");
  ASSERT_EQ(a.estado, AltaPaciente::Estado::Incluido) << a.error.mensaje.toStdString();
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].Terminado);
  EXPECT_TRUE(cerrojoLibre);
  EXPECT_TRUE(x.todosBajo("nuevo"));
  const RegistroPacientes t = x.g.enDisco();
  EXPECT_EQ(t.BuscaID("viejo"), 0);
  EXPECT_NE(t.BuscaID("nuevo"), 0);
  EXPECT_NE(t.BuscaID("n1"), 0);
  EXPECT_FALSE(x.g.s.existe("Resul/Pacientes.cambio"));
}

// A record that is not a whole one is not guessed at: the register is not taken and the
// error names the record.
TEST(CambioPendiente, RegistroDanadoSeNombra) {
  SuiteCambio g({{"a", "Ana"}});
  g.s.escribe("Resul/Pacientes.cambio", "ZEL cambio de ID 1\ncambio a b\n");
  RegistroCompartido r(g.fichero(), DiarioCambios(g.diario(), "2024-03-05"));
  const Resultado e = r.CargaPacientes();
  EXPECT_EQ(e.codigo, CodigoError::FormatoIncorrecto);
  EXPECT_TRUE(e.mensaje.contains("Pacientes.cambio")) << e.mensaje.toStdString();
  EXPECT_TRUE(g.s.existe("Resul/Pacientes.cambio"));
}
