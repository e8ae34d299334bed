// A patient's results end to end: the fixture program stands in for a test program that
// writes a result, ZEL_Test lists it on the patient-management screen, reopens it in the
// test's program through Enlace and starts the test's viewer.
#include <gtest/gtest.h>

#include <QListView>
#include <QListWidget>

#include "ProgramasFalsos.h"
#include "VentanaPrueba.h"
#include "platform/Ficheros.h"

namespace {

void clicFila(QListWidget* l, int fila) {
  l->setCurrentRow(fila);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
}

}  // namespace

TEST(SesionesE2E, ResultadoEscritoSeListaSeReabreYSeVe) {
  VentanaPrueba v;
  instalaFalso(v.s, "Programas/Exe/ZEL_Dispar");
  instalaFalso(v.s, "Programas/Exe/Quintar");
  v.arranca();
  ASSERT_EQ(v.e().Suite.Pruebas.Visores[3], "Quintar");

  // A new patient tested at once: the test program writes its result.
  v.clic("Label10");
  v.teclea("DNI2", "ab12");
  v.teclea("Nombre2", "Ana");
  v.clic("CmdIncluye");
  v.tecla("Entra", Qt::Key_3);
  ASSERT_FALSE(arrancado(v.s, "ZEL_Dispar").isEmpty());
  const QString dispar = v.e().Suite.Carpetas.RutaResultados + "Dispar";
  const QList<QByteArray> escritos = Ficheros::listaNombres(dispar);
  ASSERT_EQ(escritos.size(), 1);
  const QByteArray nombre = escritos[0];
  ASSERT_TRUE(nombre.startsWith("ab12(")) << nombre.constData();
  QFile::remove(v.s.ruta("Arrancado-ZEL_Dispar"));

  // Patient management, the patient chosen in the list of every patient ("0" and "ab12"):
  // the tests view lists the test and its date.
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  v.clic("CmdListaID");
  auto* lista = v.hijo<QListView>("ListaID");
  ASSERT_EQ(lista->model()->rowCount(), 2);
  ASSERT_TRUE(lista->model()->index(1, 0).data().toString().startsWith("ab12"));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualRect(lista->model()->index(1, 0)).center());
  auto* pruebas = v.hijo<QListWidget>("ListaPruebas");
  ASSERT_EQ(pruebas->count(), 1);
  EXPECT_EQ(pruebas->item(0)->text(), QString::fromUtf8("Disparidad de fijación"));
  clicFila(pruebas, 0);
  auto* sesiones = v.hijo<QListWidget>("ListaSesiones");
  ASSERT_EQ(sesiones->count(), 1);
  EXPECT_EQ(sesiones->item(0)->text().toLatin1(), nombre.mid(5, 10));
  EXPECT_TRUE(v.hijo("CmdExcel")->isVisible());

  // A click on the result reopens it: the test program sees its name and "#TRUE#".
  clicFila(sesiones, 0);
  const QByteArray r = arrancado(v.s, "ZEL_Dispar");
  ASSERT_FALSE(r.isEmpty()) << "the test program was not started again";
  EXPECT_TRUE(r.startsWith("argumentos=0\n"));
  EXPECT_TRUE(r.endsWith("\"ab12\",\"" + nombre + "\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n")) << r.constData();
  EXPECT_EQ(Ficheros::listaNombres(dispar).size(), 1) << "a reopened result is not a new run";

  // The viewer button starts the test's viewer with nothing handed over.
  v.clic("CmdExcel");
  EXPECT_TRUE(arrancado(v.s, "Quintar").startsWith("argumentos=0\n"));
  EXPECT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();
}
