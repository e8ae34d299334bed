/*
 * Tests of the box that registers a new patient, opened from the menu's label or by an unknown ID
 * in the menu's ID box. Each test starts a VentanaPrueba and drives its named children with clicks
 * and keys. The tests then check the ID as cleaned up, the focus, the register written to disk,
 * the rejection of registered or forbidden IDs, cancelling, and the box closed by a notice's
 * timer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "VentanaPrueba.h"
#include "patients/RegistroPacientes.h"
#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/Twips.h"
#include "screens/patients/CajaNuevoPaciente.h"
#include "window/ui/Colocacion.h"

TEST(CajaNuevoPaciente, AltaDesdeElMenuYPruebaEnseguida) {
  VentanaPrueba v(VentanaPrueba::Opciones{.textos = true});
  v.arranca();
  v.hijo<QLineEdit>("TDNI2")->setText("algo");
  v.clic("Label10");
  auto* caja = v.hijo("NuevoPaciente");
  ASSERT_TRUE(caja->isVisible());
  // The expected top is 1320 + 1.2 × 930 = 2436 twips, converted to pixels.
  EXPECT_EQ(caja->y(), Twips::aPixeles(1320 + 1.2 * 930));
  EXPECT_EQ(caja->palette().color(QPalette::Window), Colocacion::color(v.e().Suite.ColoresTema[6]));
  // Opening the box empties the menu's ID box.
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "");
  EXPECT_TRUE(v.hijo("DNI2")->hasFocus());

  // The space typed here is dropped from the ID, and Enter moves the focus on to the name.
  v.teclea("DNI2", "ab 12");
  v.tecla("DNI2", Qt::Key_Return);
  EXPECT_EQ(v.hijo<QLineEdit>("DNI2")->text(), "ab12");
  EXPECT_TRUE(v.hijo("Nombre2")->hasFocus());
  // insert puts in the accented name directly, with no key events.
  v.hijo<QLineEdit>("Nombre2")->insert(QString::fromUtf8("Ana Pérez"));
  v.clic("CmdIncluye");

  EXPECT_FALSE(caja->isVisible());
  auto* m = v.hijo<PanelMensaje>("Mensaje");
  EXPECT_TRUE(m->isVisible());
  // The panel's upper and lower lines; the middle line is not checked.
  EXPECT_EQ(v.hijo<QLabel>("Lineas(0)")->text(), "T18");
  EXPECT_EQ(v.hijo<QLabel>("Lineas(2)")->text(), "T19");
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "ab12");
  EXPECT_EQ(v.e().Actual.IDActual(), "ab12");
  RegistroPacientes r;
  ASSERT_TRUE(r.CargaPacientes(v.s.ruta("Resul/Pacientes")));
  ASSERT_NE(r.BuscaID("ab12"), 0);
  // The register on disk holds the name as single-byte text, so é is the byte 0xE9.
  EXPECT_EQ(r.Nombres[r.BuscaID("ab12")], "Ana P\xE9rez");
  // Registering also leaves a file named after the current year and month.
  EXPECT_TRUE(v.s.existe("Resul/Cam-" + v.e().Suite.AnioHoy + "-" + v.e().Suite.MesHoy));

  // Registered at once: a test entry hands it over (the program itself is missing here).
  v.clic("CmdMenu(3)");
  EXPECT_FALSE(caja->isVisible());
  // Enlace holds the new ID with no result handed over.
  EXPECT_EQ(v.lee("Pref/Enlace"), "\"ab12\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  ASSERT_EQ(v.mensajes.size(), 1);
  // The language's text first, then why and what to do.
  EXPECT_TRUE(v.mensajes[0].startsWith("T178\n\nNo se puede arrancar el programa "))
      << v.mensajes[0].toStdString();
  EXPECT_TRUE(v.mensajes[0].contains(": no está instalado.\nInstale ese programa"))
      << v.mensajes[0].toStdString();
}

TEST(CajaNuevoPaciente, YaRegistradoAvisaUnSegundo) {
  VentanaPrueba v;
  v.arranca();
  v.clic("Label10");
  v.teclea("DNI2", "0");
  v.teclea("Nombre2", "Otro");
  const QByteArray antes = v.lee("Resul/Pacientes");
  v.clic("CmdIncluye");
  auto* ya = v.hijo("YaEsta");
  ASSERT_TRUE(ya->isVisible());
  EXPECT_TRUE(v.hijo("NuevoPaciente")->isVisible());
  EXPECT_EQ(v.lee("Resul/Pacientes"), antes);
  EXPECT_TRUE(espera([&] { return !ya->isVisible(); }, 2500));
}

TEST(CajaNuevoPaciente, IDProhibidoYCancelar) {
  VentanaPrueba v;
  v.arranca();
  v.clic("Label10");
  // This ID is refused without any message, so the box stays open and the register still holds one
  // patient.
  v.teclea("DNI2", "%%..");
  v.clic("CmdIncluye");
  EXPECT_TRUE(v.hijo("NuevoPaciente")->isVisible()) << "nothing added, the box stays";
  EXPECT_EQ(v.e().Registro.Pacientes.NumPacientes, 1);
  EXPECT_TRUE(v.mensajes.isEmpty());
  v.clic("CmdCancelN");
  EXPECT_FALSE(v.hijo("NuevoPaciente")->isVisible());
  EXPECT_EQ(v.e().Actual.IDActual(), "");
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "");
}

// The ID box of the menu: Enter with an unknown ID opens the box, Esc clears it.
TEST(CajaNuevoPaciente, CajaIDDelMenu) {
  VentanaPrueba v;
  v.arranca();
  // Both the space and the dot are stripped, leaving "Nuevo".
  v.teclea("TDNI2", "Nu ev.o");
  v.tecla("TDNI2", Qt::Key_Return);
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "Nuevo");
  ASSERT_TRUE(v.hijo("NuevoPaciente")->isVisible());
  EXPECT_EQ(v.hijo<QLineEdit>("DNI2")->text(), "Nuevo");
  v.tecla("TDNI2", Qt::Key_Escape);
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "");
  EXPECT_EQ(v.e().Actual.IDActual(), "");
}

// Leaving the ID box checks the ID.
TEST(CajaNuevoPaciente, SalirDeLaCajaIDCompruebaElPaciente) {
  VentanaPrueba v;
  v.arranca();
  v.hijo("TDNI2")->setFocus();
  v.teclea("TDNI2", "x 1");
  // A tab moving the focus away from TDNI2 is enough to trigger the check.
  v.hijo("Entra")->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(v.hijo("NuevoPaciente")->isVisible());
  EXPECT_EQ(v.hijo<QLineEdit>("DNI2")->text(), "x1");
  EXPECT_TRUE(v.hijo("Nombre2")->hasFocus());
}

TEST(CajaNuevoPaciente, RelojDelMensajeCierraLaCaja) {
  VentanaPrueba v;
  v.arranca();
  // This opens a notice whose still-running timer later closes the box opened after it.
  v.clic("LbCmdA(2)");
  v.clic("Label10");
  ASSERT_TRUE(v.hijo("NuevoPaciente")->isVisible());
  EXPECT_TRUE(espera([&] { return !v.hijo("NuevoPaciente")->isVisible(); }, 2500))
      << "the tick of the notice shown before closes the box";
}
