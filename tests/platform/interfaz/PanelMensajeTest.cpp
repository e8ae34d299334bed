/*
 * Exercises the message panel inside a shown parent window. The tests cover which of its three
 * labels carry one- and two-line messages, how a click and the one-second timer close it, when no
 * timer runs, and a custom look given in twips. The helpers find the labels and the timer by
 * object name, so those names are part of what the tests depend on.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/Twips.h"

namespace {

QLabel* linea(const PanelMensaje& m, int i) {
  return m.findChild<QLabel*>(QStringLiteral("Lineas(%1)").arg(i));
}
QTimer* reloj(const PanelMensaje& m) { return m.findChild<QTimer*>(QStringLiteral("mensajero")); }

}  // namespace

TEST(PanelMensaje, UnaYDosLineas) {
  QWidget ventana;
  ventana.resize(800, 600);
  ventana.show();
  PanelMensaje m(&ventana);
  m.MuestraMensaje("uno", "dos");
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(linea(m, 0)->text(), "uno");
  EXPECT_EQ(linea(m, 2)->text(), "dos");
  // With two lines the middle label is hidden and cleared; a single line goes alone in the middle
  // and hides the outer two.
  EXPECT_FALSE(linea(m, 1)->isVisible());
  EXPECT_EQ(linea(m, 1)->text(), "");
  m.MuestraMensaje("sola");
  EXPECT_EQ(linea(m, 1)->text(), "sola");
  EXPECT_TRUE(linea(m, 1)->isVisible());
  EXPECT_FALSE(linea(m, 0)->isVisible());
  EXPECT_FALSE(linea(m, 2)->isVisible());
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
  QTest::mouseClick(linea(m, 0), Qt::LeftButton);
  EXPECT_FALSE(m.isVisible());
  // A click hides the panel but leaves the timer running, so relojCumplido still fires exactly
  // once.
  EXPECT_TRUE(reloj(m)->isActive());
  ASSERT_TRUE(tic.wait(2000));
  EXPECT_EQ(tic.size(), 1);
}

TEST(PanelMensaje, SinCierrePropioNoHayReloj) {
  QWidget ventana;
  ventana.show();
  PanelMensaje m(&ventana);
  // With Cierre::Llamador no timer starts, so the panel stays up past the second until the caller
  // hides it.
  m.MuestraMensaje("espera", PanelMensaje::Cierre::Llamador);
  EXPECT_FALSE(reloj(m)->isActive());
  QTest::qWait(1200);
  EXPECT_TRUE(m.isVisible());
}

TEST(PanelMensaje, SegundoMensajeTieneSuSegundo) {
  QWidget ventana;
  ventana.show();
  PanelMensaje m(&ventana);
  m.MuestraMensaje("uno");
  QTest::qWait(600);
  m.MuestraMensaje("dos");
  // The first message is now 1200 ms old and the second 600 ms, so the panel is visible only if
  // the second message restarted the timer.
  QTest::qWait(600);
  EXPECT_TRUE(m.isVisible()) << "the second notice restarted the second";
  EXPECT_EQ(linea(m, 1)->text(), "dos");
}

// The viewers' look: its own size and colours, and a click leaves the notice up (the
// viewer closes it when its work ends).
TEST(PanelMensaje, AspectoPropioSinCierrePorClic) {
  QWidget ventana;
  ventana.resize(800, 600);
  ventana.show();
  PanelMensaje::Aspecto a;
  a.margen = 120;
  a.anchoCampo = 6360;
  a.altoCampo = 1560;
  a.fondoCampo = QColor(255, 255, 224);
  a.texto = QColor(7, 25, 45);
  a.borde = QColor(200, 200, 200);
  a.cierraConClic = false;
  PanelMensaje m(&ventana, a);
  // The size is the field plus the margin on each side: 6360 + 2*120 = 6600 and 1560 + 2*120 =
  // 1800 twips.
  EXPECT_EQ(m.size(), Twips::rectangulo(0, 0, 6600, 1800).size());
  EXPECT_EQ(linea(m, 1)->palette().color(QPalette::WindowText), QColor(7, 25, 45));
  EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("Mensajito"))->palette().color(QPalette::Window),
            QColor(255, 255, 224));
  m.MuestraMensaje("espera", PanelMensaje::Cierre::Llamador);
  QTest::mouseClick(linea(m, 1), Qt::LeftButton);
  EXPECT_TRUE(m.isVisible());
  m.oculta();
  EXPECT_FALSE(m.isVisible());
  m.centra(QRect(0, 0, 1280, 720));
  // centra places the panel in the middle of the given rectangle, with integer division dropping
  // any odd pixel.
  EXPECT_EQ(m.pos(), QPoint((1280 - m.width()) / 2, (720 - m.height()) / 2));
}
