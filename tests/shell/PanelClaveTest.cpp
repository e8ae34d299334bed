/*
 * Drives the PIN pad that guards the menu entries through a test window, using both typed keys and
 * the on-screen keypad. The four boxes only ever show masks, and Backspace, Escape and the cancel
 * key each behave differently. Menu entry 0 leads to patient management and entry 1 to the
 * preferences. A right PIN also sets the doctor label and the doctor code stored in Comunes. A
 * wrong PIN typed on the keyboard only plays a sound, while a wrong PIN entered on the keypad
 * shows a notice for about a second before the pad closes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "VentanaPrueba.h"
#include "platform/interfaz/PanelMensaje.h"
#include "shell/ui/PanelClave.h"
#include "suite/Comunes.h"

namespace {

// Reads all four boxes so the tests compare the marks shown, never the digits entered.
QStringList marcas(VentanaPrueba& v) {
  QStringList m;
  for (int i = 0; i < 4; ++i) m << v.hijo<QLineEdit>(QStringLiteral("Clave(%1)").arg(i))->text();
  return m;
}

// The marks for an empty box and a filled box, taken from the pad's own constants so the tests do
// not depend on the glyphs.
const QString o = QString(QChar(PanelClave::kMarcaVacia));
const QString x = QString(QChar(PanelClave::kMarcaTecleada));

// Reads back the saved Comunes to see which doctor code the pad stored after the PIN.
QByteArray codigoEnComunes(VentanaPrueba& v) {
  Comunes c;
  EXPECT_TRUE(c.LeeComunes(v.s.ruta("Pref/")));
  return c.CodigoDoctor;
}

}  // namespace

TEST(PanelClave, TecladoNuncaMuestraLoTecleado) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(0)");
  ASSERT_TRUE(v.hijo("FrmClave")->isVisible());
  EXPECT_TRUE(v.hijo("Clave(0)")->hasFocus());
  EXPECT_EQ(marcas(v), (QStringList{o, o, o, o}));
  v.teclea("Clave(0)", "1");
  v.teclea("Clave(1)", ". ");
  EXPECT_EQ(marcas(v), (QStringList{x, o, o, o})) << "'.' and blanks are not taken";
  v.teclea("Clave(1)", "9");
  // Backspace pressed in box 2 clears the last entered digit in box 1 and moves the focus back
  // there, so the 9 is undone.
  v.tecla("Clave(2)", Qt::Key_Backspace);
  EXPECT_EQ(marcas(v), (QStringList{x, o, o, o}));
  EXPECT_TRUE(v.hijo("Clave(1)")->hasFocus());
  v.teclea("Clave(1)", "23");
  EXPECT_EQ(marcas(v), (QStringList{x, x, x, o}));
  for (const QString& m : marcas(v)) EXPECT_FALSE(m.contains(QRegularExpression("[0-9]")));
  // The fourth digit submits the PIN at once, with no Enter key; 1234 opens management as "Admin."
  // and stores an empty doctor code.
  v.teclea("Clave(3)", "4");
  EXPECT_FALSE(v.hijo("FrmClave")->isVisible());
  EXPECT_FALSE(v.hijo("FrmMenu")->isVisible());
  EXPECT_TRUE(v.hijo("FrmGestion")->isVisible()) << "entry 0 leads to patient management";
  EXPECT_TRUE(v.hijo("LabelGestion")->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Tdoctor")->text(), "Admin.");
  EXPECT_EQ(codigoEnComunes(v), "");
  EXPECT_TRUE(v.sonidos.isEmpty());

  v.clic("CmdVale");
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
  EXPECT_FALSE(v.hijo("FrmGestion")->isVisible());
}

TEST(PanelClave, ClaveErroneaEnElTecladoSoloSuena) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)",
           "Zz\xC3\x91"
           "9");
  // The typed entry ends with the pad closed, one sound and no notice.
  EXPECT_FALSE(v.hijo("FrmClave")->isVisible());
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
  ASSERT_EQ(v.sonidos.size(), 1);
  EXPECT_TRUE(v.sonidos[0].endsWith("Programas/Sonidos/Plop.wav"));
  EXPECT_FALSE(v.hijo("Mensaje")->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Tdoctor")->text(), "");
  // Comunes is written again even after a wrong PIN.
  EXPECT_TRUE(v.s.existe("Pref/Comunes")) << "rewritten after a wrong PIN too";
}

TEST(PanelClave, TecladoEnPantallaConRetroceso) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(1)");
  EXPECT_FALSE(v.hijo("Teclado")->isVisible());
  // Clicking the pad's own frame is what brings up the on-screen keypad.
  v.clic("FrmClave");
  ASSERT_TRUE(v.hijo("Teclado")->isVisible());
  // Key 10 acts as the backspace this test is named for, so one earlier digit is undone before the
  // PIN is completed.
  for (int k : {5, 9, 10, 6, 7, 8}) v.clic(QStringLiteral("Tecla(%1)").arg(k));
  EXPECT_FALSE(v.hijo("FrmClave")->isVisible());
  EXPECT_TRUE(v.hijo("FrmPrefe")->isVisible()) << "entry 1 leads to the preferences";
  EXPECT_TRUE(v.hijo("LabelPrefe")->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Tdoctor")->text(), "Dr. Ruiz");
  EXPECT_EQ(codigoEnComunes(v), "D1");
}

TEST(PanelClave, ClaveErroneaEnPantallaAvisaUnSegundo) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(0)");
  v.clic("FrmClave");
  // Four presses of the same key make a wrong PIN.
  for (int k : {1, 1, 1, 1}) v.clic(QStringLiteral("Tecla(%1)").arg(k));
  auto* m = v.hijo<PanelMensaje>("Mensaje");
  ASSERT_TRUE(m->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Lineas(1)")->text(), QString::fromUtf8("Clave errónea"));
  EXPECT_FALSE(v.hijo<QLabel>("Lineas(0)")->isVisible());
  EXPECT_TRUE(v.hijo("FrmClave")->isVisible()) << "the pad stays while the notice holds";
  EXPECT_EQ(v.sonidos.size(), 1);
  // This press must not start a new entry or close the notice early.
  v.clic("Tecla(2)");  // taken by nobody while the notice holds
  // Waits up to 2.5 seconds, enough for the one-second notice to run out and close the pad.
  EXPECT_TRUE(espera([&] { return !v.hijo("FrmClave")->isVisible(); }, 2500));
  EXPECT_FALSE(m->isVisible());
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
  // The next opening starts a new entry.
  v.clic("CmdMenu(0)");
  v.clic("FrmClave");
  // Keys 1 to 4 are accepted only if the earlier wrong digits were discarded.
  for (int k : {1, 2, 3, 4}) v.clic(QStringLiteral("Tecla(%1)").arg(k));
  EXPECT_TRUE(v.hijo("FrmGestion")->isVisible());
}

TEST(PanelClave, EscapeYCancelar) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "12");
  // Escape closes the pad and plays the one sound counted here.
  v.tecla("Clave(2)", Qt::Key_Escape);
  EXPECT_FALSE(v.hijo("FrmClave")->isVisible());
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
  EXPECT_EQ(v.sonidos.size(), 1);

  v.clic("CmdMenu(0)");
  EXPECT_EQ(marcas(v), (QStringList{o, o, o, o}));
  v.clic("FrmClave");
  v.clic("Tecla(3)");
  // Key 11 cancels. The sound count stays at the 1 left by Escape.
  v.clic("Tecla(11)");
  EXPECT_FALSE(v.hijo("FrmClave")->isVisible());
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
  EXPECT_EQ(v.sonidos.size(), 1) << "the cancel key makes no sound";
}
