// The real ZEL_Test on a virtual X screen of 1280 x 720, driven by the mouse and keyboard as
// an examiner would: the preferences behind the PIN, a palette colour copied into the text
// colour, the slider dragged; then what the screen shows; values past their limits typed
// into a colour box and the sound boxes, saved, and the files the save writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "ArranqueEnPantalla.h"
#include "PantallaVirtual.h"
#include "SuiteTemporal.h"
#include "SuiteZEL.h"
#include "preferences/DeslizadorValores.h"
#include "preferences/DisenoColores.h"
#include "preferences/DisenoDeslizador.h"
#include "preferences/DisenoPreferencias.h"
#include "preferences/DisenoSonidos.h"

namespace {

constexpr int kAncho = 1280, kAlto = 720;
constexpr double kTwipsPixel = 15;  // 96 dpi

// The centre of a rectangle given in twips of the window, in pixels.
QPoint centro(const DisenoMenu::Rect& r) {
  return QPoint(qRound((r.Left + r.Width / 2) / kTwipsPixel), qRound((r.Top + r.Height / 2) / kTwipsPixel));
}

DisenoMenu::Rect dentro(const DisenoMenu::Rect& padre, const DisenoMenu::Rect& r) {
  return {padre.Left + r.Left, padre.Top + r.Top, r.Width, r.Height};
}

}  // namespace

TEST(ColoresE2E, ColorDeLaPaletaYDeslizadorEnElProgramaReal) {
  if (PantallaVirtual::faltanHerramientas())
    GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/prepara-sistema.sh installs them)";
  SuiteTemporal s;
  instalaZEL(s);
  if (HasFatalFailure()) return;

  PantallaVirtual x(kAncho, kAlto);
  ASSERT_TRUE(x.arranca());
  QProcess zel;
  ASSERT_TRUE(arrancaEnPantalla(zel, x, s));
  const QByteArray prefeAntes = s.lee("Pref/PrefeZELV");
  const QByteArray colorAntes = s.lee("Pref/ColorZV");

  // Menu entry 1 and the administrator's PIN open the preferences.
  x.xdotool({"key", "1"});
  QTest::qWait(500);
  x.xdotool({"type", "--delay", "80", "1234"});
  QTest::qWait(1500);

  // The layout the program computes for this window.
  const double A = kAncho * kTwipsPixel, H = kAlto * kTwipsPixel;
  DisenoMenu::Entrada en;
  en.AnchoForm = A;
  en.AltoForm = H;
  const DisenoMenu::Disposicion menu = DisenoMenu::MuestraMenu(en);
  const DisenoPreferencias::Disposicion d = DisenoPreferencias::MuestraPreferencias(menu, A, H);
  const DisenoMenu::Rect frmPrefe = d.FrmPrefe;
  const DisenoMenu::Rect paleta{frmPrefe.Left + d.FrmAnaglifo.Left,
                                frmPrefe.Top + d.FrmDesliza.Top + d.FrmDesliza.Height, 0, 0};
  const DisenoMenu::Rect texto = dentro(dentro(frmPrefe, d.FrmAnaglifo), DisenoColores::MarcoColor(1));

  // Pure red from the palette into the text colour.
  x.clic(centro(dentro(paleta, DisenoColores::MuestraNormal(17))));
  x.clic(centro(dentro(texto, DisenoColores::kMuestra)));

  // The slider for the text colour's red, its knob dragged 40 pixels to the left.
  x.clic(centro(dentro(texto, DisenoColores::CajaComponente(0))));
  const DisenoMenu::Rect desliza = DisenoDeslizador::LugarPrefe(frmPrefe, d.FrmAnaglifo, d.FrmDesliza);
  DeslizadorValores logica;
  logica.AbrePrefe(25);
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.Prefe[25] = "255";
  DeslizadorValores::CajasSonido soni;
  const double left =
      logica.PreparaDeslizador(p, soni,
                               {DisenoDeslizador::kLinTrab.Left, DisenoDeslizador::kLinTrab.Width,
                                DisenoDeslizador::kAnchoDeslizador});
  const QPoint mando = centro({desliza.Left + left, desliza.Top + DisenoDeslizador::kTopDeslizador,
                               DisenoDeslizador::kAnchoDeslizador, DisenoDeslizador::kAltoDeslizador});
  x.xdotool({"mousemove", QString::number(mando.x()), QString::number(mando.y())});
  x.xdotool({"mousedown", "1"});
  x.xdotool({"mousemove", QString::number(mando.x() - 40), QString::number(mando.y())});
  x.xdotool({"mouseup", "1"});
  // What the knob's move gives, as the slider computes it.
  logica.MouseDown(DisenoDeslizador::kAnchoDeslizador / 2);
  logica.MouseMove(left, DisenoDeslizador::kAnchoDeslizador / 2 - 40 * kTwipsPixel, p, soni);
  const QByteArray rojo = p.Prefe[25];
  ASSERT_LT(rojo.toInt(), 255);

  // The text colour's swatch shows the dragged red at once.
  const QPoint muestra = centro(dentro(texto, DisenoColores::kMuestra));
  const QString captura = s.ruta("pantalla.png");
  x.ejecuta(QStringLiteral("import"), {"-window", "root", captura});
  const QImage img(captura);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixelColor(muestra), QColor(rojo.toInt(), 0, 0));
  // Nothing is written before a save: the files hold their first-run content.
  EXPECT_TRUE(s.lee("Pref/ColorZV").contains("240,240,180\r\n"));
  EXPECT_EQ(s.lee("Pref/PrefeZELV"), prefeAntes);

  // Values past their limits typed in: a green of 300 in the text colour; beats of 0, kept
  // at 60 and refused in words, and a high tone of 1200 in the sounds frame.
  auto teclea = [&](QPoint caja, const char* texto) {
    x.clic(caja);
    x.xdotool({"key", "ctrl+a"});
    x.xdotool({"type", "--delay", "40", texto});
    x.xdotool({"key", "Tab"});
    QTest::qWait(300);
  };
  teclea(centro(dentro(texto, DisenoColores::CajaComponente(1))), "300");
  const DisenoMenu::Rect botones2{d.FrmID.Left + d.LeftBotones2, d.FrmID.Top + d.TopBotones, 0, 0};
  x.clic(centro(dentro(botones2, {DisenoPreferencias::kLeftBotonBotones2[2], 120, 735, 735})));
  QTest::qWait(500);
  teclea(centro(dentro(d.FrmSonidos, DisenoSonidos::Caja(0))), "0");
  // The beats refused are said so in a message box, closed as the examiner closes it.
  x.xdotool({"key", "Return"});
  QTest::qWait(300);
  teclea(centro(dentro(d.FrmSonidos, DisenoSonidos::Caja(3))), "1200");

  // Saved: ColorZV and PrefeZELV whole, each with only the values their readers take.
  x.clic(centro(dentro(d.FrmPrefe, d.CmdGuardaPrefe)));
  ASSERT_TRUE(espera([&] { return s.lee("Pref/ColorZV") != colorAntes; }, 5000));
  QTest::qWait(500);
  QList<QByteArray> lineas = colorAntes.split('\n');
  ASSERT_EQ(lineas.size(), 13);
  ASSERT_EQ(lineas[7], "240,240,180\r");
  lineas[7] = rojo + ",255,0\r";
  EXPECT_EQ(s.lee("Pref/ColorZV"), lineas.join('\n'));
  QByteArray prefe = prefeAntes;
  ASSERT_EQ(prefe.count("\r\n0,60,1,50,900,500\r\n"), 1);
  prefe.replace("\r\n0,60,1,50,900,500\r\n", "\r\n0,60,1,50,1200,500\r\n");
  EXPECT_EQ(s.lee("Pref/PrefeZELV"), prefe);
  EXPECT_TRUE(s.lee("Pref/Comunes").contains(",60,1,50,1200,500\r\n"));
  EXPECT_EQ(zel.state(), QProcess::Running);
  zel.kill();
  zel.waitForFinished(5000);
}
