/*
 * Checks the hidden command-export button on the preferences screen, reached through menu entry 1
 * and the PIN 1234. A click on LabelPrefe with exactly Ctrl shows the button, while Ctrl plus
 * Shift hides it. Pressing the button writes ZelVTest4Comandos, listing controls with their
 * indexes and captions. Leaving with CmdValeP hides the button again.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "VentanaPrueba.h"
#include "shell/ui/PantallaGestion.h"

TEST(PantallaGestion, ExportaComandosOculto) {
  VentanaPrueba v(VentanaPrueba::Opciones{.textos = true, .diapositivas = 1});
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  auto* b = v.hijo<QPushButton>("CmdGrabaComandos");
  EXPECT_FALSE(b->isVisible());
  v.clic("LabelPrefe", Qt::ControlModifier);
  ASSERT_TRUE(b->isVisible());
  v.clic("LabelPrefe", Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(b->isVisible()) << "exactly Ctrl";
  v.clic("LabelPrefe", Qt::ControlModifier);
  v.clic("CmdGrabaComandos");
  const QByteArray d = v.lee("Programas/Ayuda/ZelVTest4Comandos");
  EXPECT_TRUE(d.contains("\"LbCmdA\",0,\"0. T90\"\r\n\"LbCmdA\",1,\"1. T200\"\r\n"))
      << d.left(400).constData();
  EXPECT_TRUE(d.contains("\"Lineas\",2,"));
  EXPECT_TRUE(d.contains("\"Etiqueta(9)\",\"9. T243\"\r\n"));
  EXPECT_TRUE(d.contains("\"LbM(9)\",\" T256 \"\r\n"));
  // Only the LbM labels up to index 9 are exported.
  EXPECT_FALSE(d.contains("\"LbM(10)\""));
  EXPECT_EQ(b->palette().color(QPalette::Button), QColor(255, 255, 192));
  v.clic("CmdValeP");
  EXPECT_FALSE(b->isVisible());
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
}
