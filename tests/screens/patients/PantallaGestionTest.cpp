/*
 * Two tests that drive the screen through VentanaPrueba as an examiner would. The first opens
 * preferences with PIN 1234 and shows a hidden button with a Ctrl click on LabelPrefe, then checks
 * the command list it writes into the help folder. The second opens management with PIN 5678 and
 * checks the frames' places in twips and the hidden copy of the user's name.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "VentanaPrueba.h"
#include "platform/interfaz/Twips.h"
#include "screens/patients/PantallaGestion.h"

TEST(PantallaGestion, ExportaComandosOculto) {
  VentanaPrueba v(VentanaPrueba::Opciones{.textos = true, .diapositivas = 1});
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  auto* b = v.hijo<QPushButton>("CmdGrabaComandos");
  EXPECT_FALSE(b->isVisible());
  v.clic("LabelPrefe", Qt::ControlModifier);
  ASSERT_TRUE(b->isVisible());
  // Ctrl with Shift hides the button again, so only Ctrl alone shows it.
  v.clic("LabelPrefe", Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(b->isVisible()) << "exactly Ctrl";
  // Shown again, since the previous click left it hidden.
  v.clic("LabelPrefe", Qt::ControlModifier);
  v.clic("CmdGrabaComandos");
  const QByteArray d = v.lee("Programas/Ayuda/ZelVTest4Comandos");
  // Each record is a quoted name, a bare index and a quoted caption, ending in CRLF.
  EXPECT_TRUE(d.contains("\"LbCmdA\",0,\"0. T90\"\r\n\"LbCmdA\",1,\"1. T200\"\r\n"))
      << d.left(400).constData();
  EXPECT_TRUE(d.contains("\"Lineas\",2,"));
  // Etiqueta carries its index inside the quoted name, with no separate number field.
  EXPECT_TRUE(d.contains("\"Etiqueta(9)\",\"9. T243\"\r\n"));
  EXPECT_TRUE(d.contains("\"LbM(9)\",\" T256 \"\r\n"));
  EXPECT_FALSE(d.contains("\"LbM(10)\""));
  EXPECT_EQ(b->palette().color(QPalette::Button), QColor(255, 255, 192));
  // Leaving preferences hides the button again and returns to the menu.
  v.clic("CmdValeP");
  EXPECT_FALSE(b->isVisible());
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
}

// The screen takes the places of the last menu layout and the window's size: the left
// panel and the right panel reach to 240 above the bottom; the logged-in user reaches the
// hidden copy Tdoctor1 too.
TEST(PantallaGestion, DisposicionYUsuario) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "5678");
  auto* pantalla = v.hijo("PantallaGestion");
  ASSERT_TRUE(pantalla->isVisible());
  EXPECT_FALSE(v.hijo("PantallaPreferencias")->isVisible());
  auto* frmID = pantalla->findChild<QWidget*>("FrmID");
  // Places are written in twips and compared as pixels.
  EXPECT_EQ(frmID->geometry(), Twips::rectangulo(40, 860, 7215, 9700));
  EXPECT_EQ(v.hijo("FrmGestion")->geometry(), Twips::rectangulo(7575, 240, 11385, 10320));
  // A zero-size rectangle converts a single point from twips.
  EXPECT_EQ(v.hijo("Botones1")->pos(), Twips::rectangulo(225, 240, 0, 0).topLeft());
  EXPECT_TRUE(v.hijo("Botones1")->isVisible());
  EXPECT_FALSE(v.hijo("Botones3")->isVisible());
  auto* copia = v.hijo<QLabel>("Tdoctor1");
  EXPECT_EQ(copia->text(), "Dr. Ruiz");
  EXPECT_FALSE(copia->isVisible());
  EXPECT_EQ(copia->y(), Twips::aPixeles(1520));
  EXPECT_FALSE(v.hijo("Pizarra")->isVisible()) << "the report board waits for its button";
}
