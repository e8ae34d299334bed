// The colour panel and the value slider on the preferences screen, wired on the offscreen
// platform: modes, palette picks and copies, the full-window view, typed components, the
// slider opened from a box and dragged with real mouse events.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "VentanaPrueba.h"
#include "platform/interfaz/Twips.h"
#include "preferences/FicherosPreferencias.h"
#include "preferences/GuardaPreferencias.h"
#include "screens/preferences/VistaCampo.h"

namespace {

class PanelColoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    v.escribePreferencias();
    v.arranca();
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("FrmPrefe")->isVisible());
  }
  Preferencias& p() { return v.e().Preferencias.Valores; }
  QString caja(int i) { return v.hijo<QLineEdit>(QStringLiteral("Prefe(%1)").arg(i))->text(); }
  QColor fondo(const QString& nombre) { return v.hijo(nombre)->palette().color(QPalette::Window); }
  bool visible(const QString& nombre) { return v.hijo(nombre)->isVisible(); }
  // An option takes a click on its circle or caption, not beyond.
  void elige(const QString& opcion) {
    QWidget* o = v.hijo(opcion);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    ASSERT_TRUE(v.hijo<QRadioButton>(opcion)->isChecked()) << opcion.toStdString();
  }
  // The knob dragged by dx pixels with real mouse events, grabbed at its middle.
  void arrastra(int dx, int pasos = 4) {
    QWidget* k = v.hijo("Deslizador");
    const QPoint c = k->rect().center();
    QTest::mousePress(k, Qt::LeftButton, {}, c);
    for (int i = 1; i <= pasos; ++i) {
      // Each move is taken from where the knob stands now, as the mouse stays on it.
      QTest::mouseMove(k, c + QPoint(dx / pasos, 0));
    }
    QTest::mouseRelease(k, Qt::LeftButton, {}, k->rect().center());
  }

  VentanaPrueba v;
};

}  // namespace

TEST_F(PanelColoresTest, CadaModoMuestraSusMarcos) {
  EXPECT_TRUE(visible("FrmNormal"));
  EXPECT_TRUE(visible("FrmColorNormal"));
  EXPECT_FALSE(v.hijo("OptAna(0)")->isEnabled());
  elige("OptColor(1)");
  EXPECT_TRUE(p().ModoAnaglifo);
  EXPECT_TRUE(visible("FrmAnaglifo"));
  EXPECT_FALSE(visible("FrmColorNormal"));
  EXPECT_TRUE(v.hijo("OptAna(0)")->isEnabled());
  elige("OptAna(0)");
  EXPECT_TRUE(visible("FrmAnaSuma"));
  EXPECT_FALSE(visible("FrmAnaglifo"));
  elige("OptColor(2)");
  EXPECT_TRUE(visible("FrmSyntonic"));
  EXPECT_TRUE(visible("ColorSyntonic"));
  EXPECT_FALSE(visible("FrmAnaSuma"));
  EXPECT_TRUE(p().ModoAnaglifo) << "the preview keeps the anaglyph colours";
  EXPECT_EQ(v.hijo<QLabel>("LbSyn(1)")->text(), "d");
  EXPECT_EQ(fondo("ColSyn(1)"), QColor(255, 204, 0));
}

TEST_F(PanelColoresTest, ColorDeLaPaletaPasaAlTextoYSeVe) {
  v.clic("FrmColNor(2)");
  EXPECT_EQ(caja(25), "240") << "no pick, no copy";
  EXPECT_FALSE(v.hijo("CmdVerNor")->isEnabled());
  v.clic("ColNor(17)");
  EXPECT_TRUE(visible("ShN"));
  EXPECT_EQ(v.hijo("ShN")->geometry(), v.hijo("ColNor(17)")->geometry());
  v.clic("PFC(7)");
  EXPECT_EQ(caja(25), "255");
  EXPECT_EQ(caja(26), "0");
  EXPECT_EQ(caja(27), "0");
  EXPECT_EQ(fondo("PFC(7)"), QColor(255, 0, 0));
  EXPECT_FALSE(visible("ShN"));
  v.clic("PFC(2)");  // an anaglyph swatch is no target
  v.clic("FrmColNor(1)");
  EXPECT_EQ(caja(22), "0") << "a second target without a new pick";

  ASSERT_TRUE(v.hijo("CmdVerNor")->isEnabled());
  v.clic("CmdVerNor");
  QWidget* vista = v.hijo("Syntonic");
  ASSERT_TRUE(vista->isVisible());
  EXPECT_EQ(vista->geometry(), v.f().rect());
  EXPECT_EQ(vista->palette().color(QPalette::Window), QColor(255, 0, 0));
  v.clic("Syntonic");
  EXPECT_FALSE(vista->isVisible());
}

TEST_F(PanelColoresTest, ColorDeSyntonicPasaASusCajas) {
  elige("OptColor(2)");
  v.clic("ColSyn(8)");
  EXPECT_TRUE(visible("ShS"));
  v.clic("FrmSyn(3)");
  EXPECT_EQ(caja(37), "204");
  EXPECT_EQ(caja(38), "0");
  EXPECT_EQ(caja(39), "204");
  EXPECT_EQ(fondo("PFS(3)"), QColor(204, 0, 204));
}

TEST_F(PanelColoresTest, ComponenteTecleadoQuedaEntre0Y255) {
  struct Caso {
    QString texto, queda;
  };
  for (const Caso& k : {Caso{"300", "255"}, Caso{"-7", "0"}, Caso{"azul", "0"}, Caso{"12.5", "12"}}) {
    QLineEdit* c = v.hijo<QLineEdit>("Prefe(24)");
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, k.texto);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(c->text(), k.queda);
    EXPECT_EQ(p().Prefe[24], k.queda.toLatin1());
  }
}

TEST_F(PanelColoresTest, DeslizadorSeArrastraYSeAcotaEnLosExtremos) {
  v.clic("Prefe(25)");
  QWidget* frm = v.hijo("FrmDesliza");
  ASSERT_TRUE(frm->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), "Normal - Texto - R");
  EXPECT_EQ(v.hijo<QLabel>("TexMax(1)")->text(), "255");
  const int antes = caja(25).toInt();
  arrastra(-40);
  const int despues = caja(25).toInt();
  EXPECT_LT(despues, antes);
  EXPECT_EQ(p().Prefe[25], caja(25).toLatin1());
  EXPECT_EQ(fondo("PFC(7)").red(), despues);
  arrastra(-2000, 10);
  EXPECT_EQ(caja(25), "0");
  QWidget* knob = v.hijo("Deslizador");
  QWidget* pista = v.hijo("LinTrab");
  EXPECT_NEAR(knob->geometry().center().x(), pista->geometry().left(), 1);
  arrastra(3000, 10);
  EXPECT_EQ(caja(25), "255");
  EXPECT_NEAR(knob->geometry().center().x(), pista->geometry().right(), 2);
  v.clic("DatMas");
  EXPECT_EQ(caja(25), "255");
  v.clic("DatMenos");
  EXPECT_EQ(caja(25), "254");
}

TEST_F(PanelColoresTest, GrupoDelAnaglifoSeMueveJunto) {
  elige("OptColor(1)");
  elige("OptAna(0)");
  v.clic("LblJuntos(4)");  // additive red filter: 140, 26, 26
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text().endsWith(" - G+B"), true);
  v.clic("DatMas");
  EXPECT_EQ(caja(16), "140");
  EXPECT_EQ(caja(17), "27");
  EXPECT_EQ(caja(18), "27");
  arrastra(60);
  EXPECT_GT(caja(17).toInt(), 27);
  EXPECT_EQ(caja(17), caja(18));
  EXPECT_EQ(caja(16), "140");
}

TEST_F(PanelColoresTest, ElegirModoCierraElDeslizador) {
  elige("OptColor(1)");
  v.clic("LblP(8)");
  ASSERT_TRUE(visible("FrmDesliza"));
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), "Anaglifo sustractivo - Rojo - G");
  elige("OptColor(0)");
  EXPECT_FALSE(visible("FrmDesliza"));
}

// With the English texts the slider's titles take the English captions of the frames.
TEST(PanelColoresIngles, TitulosDelDeslizadorEnIngles) {
  VentanaPrueba v;
  v.escribePreferencias();
  QByteArray prefe = v.lee("Pref/PrefeZELV");
  prefe.replace(",#FALSE#,0,", ",#FALSE#,1,");
  v.s.escribe("Pref/PrefeZELV", prefe);
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  QWidget* o = v.hijo("OptColor(1)");
  QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
  v.clic("LblJuntos(0)");
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), "Subtractive Anaglyph - Background - R+G+B");
  v.clic("Prefe(9)");
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), "Subtractive Anaglyph - Red - B");
}

// Typed, dragged and stepped past every limit in each mode, the boxes and swatches hold only
// components of 0 to 255, and ColorZV as leaving the screen writes it is that, whole.
TEST_F(PanelColoresTest, ColorZVGrabadoTrasValoresFueraDeRango) {
  const QList<QByteArray> antes = v.lee("Pref/ColorZV").split('\n');
  ASSERT_EQ(antes.size(), 13);
  auto teclea = [&](int i, const QString& texto, bool intro) {
    QLineEdit* c = v.hijo<QLineEdit>(QStringLiteral("Prefe(%1)").arg(i));
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, texto);
    if (intro)
      QTest::keyClick(c, Qt::Key_Return);
    else
      v.hijo("Prefe(25)")->setFocus();
  };
  const QString fondoNormal = caja(22);
  teclea(22, "azul", false);
  teclea(23, "-5", false);
  teclea(24, "300", true);
  teclea(28, "12.5", false);
  teclea(29, "1e9", true);
  v.clic("Prefe(30)");
  arrastra(-3000, 10);
  v.clic("DatMenos");
  EXPECT_EQ(caja(30), "0");
  EXPECT_EQ(fondo("PFC(6)"), QColor(fondoNormal.toInt(), 0, 255));
  EXPECT_EQ(fondo("PFC(8)"), QColor(12, 255, 0));

  elige("OptColor(2)");
  teclea(31, "-1", false);
  EXPECT_EQ(fondo("PFS(1)").red(), 0);

  elige("OptColor(1)");
  v.clic("LblJuntos(1)");  // subtractive red filter 180, 82, 82: green and blue together
  for (int i = 0; i < 200; ++i) v.clic("DatMas");
  EXPECT_EQ(fondo("PFC(1)"), QColor(180, 255, 255));
  elige("OptAna(0)");
  v.clic("LblJuntos(3)");  // additive back 30, 30, 30, dragged past the left end
  arrastra(-3000, 10);
  EXPECT_EQ(fondo("PFC(3)"), QColor(0, 0, 0));

  const QString pref = v.s.ruta("Pref/");
  ASSERT_TRUE(GuardaPreferencias::GuardaAlSalir(pref, p(), "2026-12-16").grabado());
  QList<QByteArray> esperado = antes;
  esperado[0] = "0,0,0\r";
  esperado[4] = "180,255,255\r";
  esperado[6] = fondoNormal.toLatin1() + ",0,255\r";
  esperado[8] = "12,255,0\r";
  esperado[9] = "0," + antes[9].split(',').mid(1).join(',');
  EXPECT_EQ(v.lee("Pref/ColorZV"), esperado.join('\n'));
  Preferencias l;
  ASSERT_TRUE(FicherosPreferencias::LeeColorZV(pref, l));
  for (int b = 4; b <= 39; ++b) EXPECT_EQ(l.Prefe[b], p().Prefe[b]) << b;
}

// The preview on the screen is drawn anew at every move of the knob and every step: its
// first disc carries the text colour (normal) or the red filter (anaglyph) as the slider
// left it, and in additive mode the overlap of the discs ORs the new colour in.
TEST_F(PanelColoresTest, ElCampoSigueAlDeslizador) {
  auto* campo = v.hijo<VistaCampo>("Campo");
  auto pixel = [&](double fx, double fy) {
    const QImage& img = campo->imagen();
    return QColor(img.pixel(static_cast<int>(fx * img.width()), static_cast<int>(fy * img.height())));
  };
  ASSERT_FALSE(campo->imagen().isNull());
  EXPECT_EQ(pixel(0.15, 0.67), QColor(240, 240, 180));
  v.clic("Prefe(25)");
  arrastra(-40);
  const int rojo = caja(25).toInt();
  ASSERT_LT(rojo, 240);
  EXPECT_EQ(pixel(0.15, 0.67), QColor(rojo, 240, 180));
  v.clic("DatMenos");
  EXPECT_EQ(pixel(0.15, 0.67), QColor(rojo - 1, 240, 180));

  elige("OptColor(1)");
  elige("OptAna(0)");
  v.clic("LblJuntos(4)");  // additive red filter 140, 26, 26
  for (int i = 0; i < 4; ++i) v.clic("DatMas");
  EXPECT_EQ(pixel(0.15, 0.67), QColor(30 | 140, 30 | 30, 30 | 30));
  EXPECT_EQ(pixel(0.325, 0.67), QColor(30 | 140 | 0, 30 | 30 | 80, 30 | 30 | 80));
}
