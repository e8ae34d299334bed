// The patient register as ZEL_Test's window takes it: from a results folder that cannot be
// written, and with a change of ID that a kill cut short.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

#include "CarpetaSoloLectura.h"
#include "GestionPrueba.h"
#include "VentanaPrueba.h"
#include "patients/CambioPendiente.h"
#include "patients/TextosGestion.h"
#include "platform/Ficheros.h"

namespace {

const QStringList kCarpetas = {"AV", "Estereo", "CSF", "Dispar", "Vergencias", "Hess", "Worth"};

// A suite whose results folder holds these patients and the doctors (administrator PIN
// 1234), after an earlier start.
void preparaSuite(VentanaPrueba& v, PacientesPrueba pacientes) {
  for (const QString& c : kCarpetas) v.s.creaCarpeta("Resul/" + c);
  escribeRegistro(v, pacientes);
}

QStringList filas(VentanaPrueba& v) {
  QStringList f;
  auto* m = v.hijo<QListView>("ListaID")->model();
  for (int i = 0; i < m->rowCount(); ++i) f << m->index(i, 0).data().toString();
  return f;
}

// A box's text replaced as the examiner does it: a click in it, everything selected, the
// new text typed.
void escribe(VentanaPrueba& v, const char* caja, const QString& texto) {
  auto* c = v.hijo<QLineEdit>(caja);
  QTest::mouseClick(c, Qt::LeftButton);
  QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(c, texto);
}

void eligeFila(VentanaPrueba& v, int fila) {
  auto* l = v.hijo<QListView>("ListaID");
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(fila, 0)).center());
}

QStringList todos(const VentanaPrueba& v) {
  QStringList l;
  for (const QString& c : kCarpetas)
    for (const QString& f : QDir(v.s.ruta("Resul/" + c)).entryList(QDir::Files)) l << c + '/' + f;
  l.sort();
  return l;
}

}  // namespace

// A results folder that the examiner may not write (a suite kept on a read-only share): the
// program starts and says once that changes cannot be saved there; the patients, their
// tests and sessions can be looked up; every change is refused with that same message and
// nothing is written.
TEST(RegistroVentana, CarpetaDeResultadosDeSoloLectura) {
  VentanaPrueba v;
  preparaSuite(v, {{"a1", "Ana"}, {"b2", "Bea"}});
  v.s.escribe("Resul/AV/a1(2024-03-05)101010", "\"A\",\"B\",1\r\n\"AV OD 1,0\"\r\n1,2,3\r\n");
  const QByteArray antes = v.lee("Resul/Pacientes");
  {
    CarpetaSoloLectura ro(v.s, "Resul");
    if (!ro.valida()) GTEST_SKIP() << ro.porQueNo().toStdString();
    v.arranca();
    ASSERT_EQ(v.mensajes.size(), 1);
    const QString aviso = v.mensajes[0];
    EXPECT_EQ(aviso, TextosGestion::SoloLectura(QDir::toNativeSeparators(v.s.ruta("Resul")), 0));
    EXPECT_TRUE(aviso.contains("solo lectura")) << aviso.toStdString();
    EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());

    // Looking up works.
    v.clic("CmdMenu(0)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("FrmID")->isVisible());
    EXPECT_EQ(filas(v), (QStringList{"a1        - Ana", "b2        - Bea"}));
    escribe(v, "TDNI", "a1");
    v.clic("CmdBusca");
    auto* pruebas = v.hijo<QListWidget>("ListaPruebas");
    ASSERT_EQ(pruebas->count(), 1);
    EXPECT_EQ(pruebas->item(0)->text(), "Agudeza Visual");
    eligeFila(v, 0);

    // Every change is refused with the same message.
    v.clic("CmdEditor");
    escribe(v, "TNombre", "Otra");
    v.clic("CmdActualiza");
    EXPECT_EQ(filas(v), QStringList{"a1        - Ana"}) << "the refused update changed nothing";
    eligeFila(v, 0);
    v.clic("CmdCambiaID");
    v.teclea("ID2", "c3");
    v.clic("CmdCambia");
    v.clic("CmdCancelC");
    v.clic("CmdExit");
    v.clic("CmdNuevo");
    v.teclea("DNI2", "n1");
    v.teclea("Nombre2", "Nuevo");
    v.clic("CmdIncluye");
    ASSERT_EQ(v.mensajes.size(), 4) << v.mensajes.join("\n---\n").toStdString();
    for (int i = 1; i < 4; ++i) EXPECT_EQ(v.mensajes[i], aviso) << i;
  }
  EXPECT_EQ(v.lee("Resul/Pacientes"), antes);
  EXPECT_EQ(todos(v), QStringList{"AV/a1(2024-03-05)101010"});
  EXPECT_FALSE(v.s.existe("Resul/Pacientes.lock"));
  EXPECT_TRUE(QDir(v.s.ruta("Resul")).entryList(QStringList{"Cam-*"}, QDir::Files).isEmpty());
}

// A change of ID killed after some of its renames: the next start finishes it and tells the
// examiner which patient it was; the patient is listed under the new ID with all its files.
TEST(RegistroVentana, CambioInterrumpidoSeTerminaYSeAvisa) {
  VentanaPrueba v;
  preparaSuite(v, {{"viejo", "Ana"}, {"otro", "Luis"}});
  for (const QString& c : kCarpetas) v.s.escribe("Resul/" + c + "/viejo(2024-03-05)101010", "r");
  CambioPendiente c;
  c.IDViejo = "viejo";
  c.IDNuevo = "nuevo";
  QList<QString> carpetas;
  for (const QString& k : kCarpetas) carpetas << v.s.ruta("Resul/" + k);
  c.Pasos = RenombraResultados::Prepara(carpetas, "viejo", "nuevo").Pasos();
  ASSERT_TRUE(c.Anota(v.s.ruta("Resul/Pacientes")));
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(Ficheros::renombra(c.Pasos[i].carpeta, c.Pasos[i].desde, c.Pasos[i].hasta));

  v.arranca();
  ASSERT_TRUE(espera([&] { return !v.mensajes.isEmpty(); }));
  ASSERT_EQ(v.mensajes.size(), 1);
  const QString aviso = v.mensajes[0];
  EXPECT_TRUE(aviso.contains("viejo (Ana)") && aviso.contains("nuevo") && aviso.contains("terminado"))
      << aviso.toStdString();
  EXPECT_FALSE(v.s.existe("Resul/Pacientes.cambio"));
  for (const QString& k : kCarpetas)
    EXPECT_TRUE(v.s.existe("Resul/" + k + "/nuevo(2024-03-05)101010")) << k.toStdString();

  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  EXPECT_EQ(filas(v), (QStringList{"nuevo     - Ana", "otro      - Luis"}));
  escribe(v, "TDNI", "nuevo");
  v.clic("CmdBusca");
  EXPECT_EQ(v.hijo<QListWidget>("ListaPruebas")->count(), 7);
}
