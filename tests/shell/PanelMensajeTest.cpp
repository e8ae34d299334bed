/*
 * Checks PanelMensaje on a plain window. A two-line message uses the top and bottom lines and
 * hides the middle one, and a one-line message uses only the middle line. The mensajero timer runs
 * for about a second after each message unless the caller's close mode is asked for. A click hides
 * the panel but leaves the timer running, so relojCumplido is still emitted once.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "shell/ui/PanelMensaje.h"

TEST(PanelMensaje, UnaYDosLineas) {
  QWidget ventana;
  ventana.resize(800, 600);
  ventana.show();
  PanelMensaje m(&ventana);
  m.MuestraMensaje("uno", "dos");
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.Lineas[0]->text(), "uno");
  EXPECT_EQ(m.Lineas[2]->text(), "dos");
  EXPECT_FALSE(m.Lineas[1]->isVisible());
  EXPECT_EQ(m.Lineas[1]->text(), "");
  m.MuestraMensaje("sola");
  EXPECT_EQ(m.Lineas[1]->text(), "sola");
  EXPECT_TRUE(m.Lineas[1]->isVisible());
  EXPECT_FALSE(m.Lineas[0]->isVisible());
  EXPECT_FALSE(m.Lineas[2]->isVisible());
}

// A click closes the panel at once; the tick still comes a second after the message was
// shown, and tells the window (which closes the new-patient box then).
TEST(PanelMensaje, ClicCierraYElRelojSigue) {
  QWidget ventana;
  ventana.resize(800, 600);
  ventana.show();
  PanelMensaje m(&ventana);
  QSignalSpy tic(&m, &PanelMensaje::relojCumplido);
  m.MuestraMensaje("a", "b");
  QTest::mouseClick(m.Lineas[0], Qt::LeftButton);
  EXPECT_FALSE(m.isVisible());
  EXPECT_TRUE(m.mensajero->isActive());
  ASSERT_TRUE(tic.wait(2000));
  EXPECT_EQ(tic.size(), 1);
}

TEST(PanelMensaje, SinCierrePropioNoHayReloj) {
  QWidget ventana;
  ventana.show();
  PanelMensaje m(&ventana);
  // With Cierre::Llamador no timer starts, so the panel is still shown after 1.2 seconds and only
  // its caller can close it.
  m.MuestraMensaje("espera", PanelMensaje::Cierre::Llamador);
  EXPECT_FALSE(m.mensajero->isActive());
  QTest::qWait(1200);
  EXPECT_TRUE(m.isVisible());
}

TEST(PanelMensaje, SegundoMensajeTieneSuSegundo) {
  QWidget ventana;
  ventana.show();
  PanelMensaje m(&ventana);
  m.MuestraMensaje("uno");
  QTest::qWait(600);
  // At 1.2 seconds in total the panel is still shown, which proves the second message restarted
  // the one-second timer.
  m.MuestraMensaje("dos");
  QTest::qWait(600);
  EXPECT_TRUE(m.isVisible()) << "the second notice restarted the second";
  EXPECT_EQ(m.Lineas[1]->text(), "dos");
}
