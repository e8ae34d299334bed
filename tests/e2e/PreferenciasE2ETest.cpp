// The real ZEL_Test on virtual X screens, driven by the mouse and keyboard as an examiner
// would: the screen's physical size typed in makes the preview's ruler cells measure 1 cm
// on that screen; a new size and another language are saved, and the menu comes back laid
// out at the new scale.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "ArranqueEnPantalla.h"
#include "PantallaVirtual.h"
#include "SuiteTemporal.h"
#include "SuiteZEL.h"
#include "preferences/DisenoPreferencias.h"
#include "window/DisenoMenu.h"

namespace {

constexpr double kTwipsPixel = 15;  // 96 dpi

QPoint centro(const DisenoMenu::Rect& r) {
  return QPoint(qRound((r.Left + r.Width / 2) / kTwipsPixel), qRound((r.Top + r.Height / 2) / kTwipsPixel));
}

DisenoMenu::Rect dentro(const DisenoMenu::Rect& padre, const DisenoMenu::Rect& r) {
  return {padre.Left + r.Left, padre.Top + r.Top, r.Width, r.Height};
}

// The installed suite with the installed language tables.
void preparaSuite(SuiteTemporal& s) {
  instalaZEL(s);
  for (const char* f : {"Idiomas", "General0", "General1"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_TEXTOS) + '/' + f, s.ruta(QStringLiteral("Pref/") + f))) << f;
}

// A virtual screen whose programs write "." decimals and are not scaled by its resolution.
void preparaPantalla(PantallaVirtual& x) {
  x.ponEntorno("LC_ALL", "C.UTF-8");
  x.ponEntorno("QT_ENABLE_HIGHDPI_SCALING", "0");
}

// ZEL_Test started on the screen, its first run done, the preferences opened by the PIN.
void abrePreferencias(const PantallaVirtual& x, SuiteTemporal& s, QProcess& zel) {
  ASSERT_TRUE(arrancaEnPantalla(zel, x, s));
  x.xdotool({"key", "1"});
  QTest::qWait(500);
  x.xdotool({"type", "--delay", "80", "1234"});
  QTest::qWait(1500);
}

// The middles of the runs of one colour along a row (or a column) of the picture, from a to b.
QList<double> lineas(const QImage& img, int fijo, int a, int b, QRgb color, bool columna = false) {
  QList<double> r;
  int inicio = -1;
  for (int i = a; i <= b; ++i) {
    const QRgb p = i < b ? (columna ? img.pixel(fijo, i) : img.pixel(i, fijo)) : 0;
    const bool es = i < b && (p & 0xFFFFFF) == (color & 0xFFFFFF);
    if (es && inicio < 0) inicio = i;
    if (!es && inicio >= 0) {
      r << (inicio + i - 1) / 2.0;
      inicio = -1;
    }
  }
  return r;
}

}  // namespace

// A 1920 x 1080 screen of a known physical size, as the X server reports it: with that width
// and height typed in, every ruler cell is 10 mm across and down, within one pixel.
TEST(PreferenciasE2E, LaReglaMideUnCentimetroEnLaPantalla) {
  if (PantallaVirtual::faltanHerramientas({"import", "xdpyinfo"}))
    GTEST_SKIP() << "Xvfb, xdotool, ImageMagick and xdpyinfo are needed";
  constexpr int kAncho = 1920, kAlto = 1080;
  SuiteTemporal s;
  preparaSuite(s);
  PantallaVirtual x(kAncho, kAlto);
  preparaPantalla(x);
  ASSERT_TRUE(x.arranca());
  // "dimensions:    1920x1080 pixels (508x286 millimeters)"
  const QString info = QString::fromLatin1(x.ejecuta(QStringLiteral("xdpyinfo"), {}));
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("(\\d+)x(\\d+) pixels \\((\\d+)x(\\d+) millimeters\\)")).match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  const double anchoMm = m.captured(3).toDouble(), altoMm = m.captured(4).toDouble();
  const double pxPorMmX = kAncho / anchoMm, pxPorMmY = kAlto / altoMm;

  QProcess zel;
  abrePreferencias(x, s, zel);
  const double A = kAncho * kTwipsPixel, H = kAlto * kTwipsPixel;
  DisenoMenu::Entrada en;
  en.AnchoForm = A;
  en.AltoForm = H;
  const DisenoPreferencias::Disposicion d =
      DisenoPreferencias::MuestraPreferencias(DisenoMenu::MuestraMenu(en), A, H);
  const DisenoMenu::Rect frame5 = dentro(d.FrmPrefe, d.Frame5);
  x.escribe(centro(dentro(frame5, DisenoPreferencias::kPrefeTamano[0])), QString::number(anchoMm / 10));
  x.escribe(centro(dentro(frame5, DisenoPreferencias::kPrefeTamano[1])), QString::number(altoMm / 10));

  const QImage img = x.captura(s.ruta("regla.png"));
  ASSERT_FALSE(img.isNull());
  // The ruler's band, in the frame colour of the normal mode.
  const QRgb marco = qRgb(180, 180, 255);
  const int izquierda = qRound(d.Campo.Left / kTwipsPixel),
            derecha = qRound((d.Campo.Left + d.Campo.Width) / kTwipsPixel);
  const int arriba = qRound((d.Campo.Top + 0.85 * d.Campo.Height) / kTwipsPixel);
  const QList<double> x0 = lineas(img, arriba + qRound(5 * pxPorMmY), izquierda, derecha, marco);
  ASSERT_GE(x0.size(), 6) << "at least 5 cells";
  for (int k = 1; k < x0.size(); ++k) EXPECT_NEAR(x0[k] - x0[k - 1], 10 * pxPorMmX, 1.0) << "cell " << k;
  EXPECT_NEAR((x0.last() - x0.first()) / (x0.size() - 1), 10 * pxPorMmX, 0.2) << "on average";
  // Down: the two horizontal lines of the band are 10 mm apart.
  const int enCelda = qRound((x0[0] + x0[1]) / 2);
  const QList<double> y = lineas(img, enCelda, arriba - 10, arriba + qRound(15 * pxPorMmY), marco, true);
  ASSERT_EQ(y.size(), 2);
  EXPECT_NEAR(y[1] - y[0], 10 * pxPorMmY, 1.0);
  EXPECT_EQ(zel.state(), QProcess::Running);
  zel.kill();
  zel.waitForFinished(5000);
}

// A new size and English chosen, saved, and the screen left: Comunes and PrefeZELV hold
// both, and the menu is laid out with the buttons of a known scale.
TEST(PreferenciasE2E, TamanoEIdiomaGuardadosYMenuNuevo) {
  if (PantallaVirtual::faltanHerramientas({"import", "xdpyinfo"}))
    GTEST_SKIP() << "Xvfb, xdotool, ImageMagick and xdpyinfo are needed";
  constexpr int kAncho = 1280, kAlto = 720;
  SuiteTemporal s;
  preparaSuite(s);
  PantallaVirtual x(kAncho, kAlto);
  preparaPantalla(x);
  ASSERT_TRUE(x.arranca());
  QProcess zel;
  abrePreferencias(x, s, zel);
  const double A = kAncho * kTwipsPixel, H = kAlto * kTwipsPixel;
  DisenoMenu::Entrada en;
  en.AnchoForm = A;
  en.AltoForm = H;
  const DisenoMenu::Disposicion antes = DisenoMenu::MuestraMenu(en);
  const DisenoPreferencias::Disposicion d = DisenoPreferencias::MuestraPreferencias(antes, A, H);
  const DisenoMenu::Rect frame5 = dentro(d.FrmPrefe, d.Frame5);
  x.escribe(centro(dentro(frame5, DisenoPreferencias::kPrefeTamano[0])), QStringLiteral("51"));

  // The language list, and its second row.
  const DisenoMenu::Rect frame8 = dentro(d.FrmPrefe, d.Frame8);
  x.clic(centro(dentro(frame8, DisenoPreferencias::kLblIdioma)));
  const DisenoMenu::Rect lista = dentro(frame8, DisenoPreferencias::kListIdioma);
  x.clic(centro({lista.Left, lista.Top + DisenoPreferencias::kFilaIdioma, lista.Width,
                 DisenoPreferencias::kFilaIdioma}));
  QTest::qWait(1500);

  x.clic(centro(dentro(d.FrmPrefe, d.CmdGuardaPrefe)));
  QTest::qWait(500);
  const QByteArray hoy = QDate::currentDate().toString(Qt::ISODate).toLatin1();
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"51\",\"57\",#FALSE#,1,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  EXPECT_TRUE(
      s.lee("Pref/PrefeZELV").startsWith("\"51\",\"57\",#FALSE#,1,\"" + hoy + "\"\r\n0,60,1,50,900,500\r\n"))
      << s.lee("Pref/PrefeZELV").toStdString();

  // Leave: the menu's left column now starts where buttons of 6750 twips put it.
  const DisenoMenu::Rect botones2{d.FrmID.Left + d.LeftBotones2, d.FrmID.Top + d.TopBotones, 0, 0};
  QTest::qWait(1200);
  x.clic(centro(dentro(botones2, {DisenoPreferencias::kLeftBotonBotones2[0], 120, 735, 735})));
  QTest::qWait(1000);
  en.TamBoton = 1;
  const DisenoMenu::Disposicion despues = DisenoMenu::MuestraMenu(en);
  ASSERT_LT(despues.CmdMenu[0].Left, antes.CmdMenu[0].Left);
  const QImage img = x.captura(s.ruta("menu.png"));
  ASSERT_FALSE(img.isNull());
  const QRgb fondoMenu = qRgb(7, 25, 45);
  const int yBoton = qRound((despues.CmdMenu[0].Top + despues.CmdMenu[0].Height / 2) / kTwipsPixel);
  const int xNuevo = qRound(despues.CmdMenu[0].Left / kTwipsPixel) + 6;
  EXPECT_NE(img.pixel(xNuevo, yBoton) & 0xFFFFFF, fondoMenu & 0xFFFFFF)
      << "a button where the new layout puts it";
  EXPECT_EQ(img.pixel(xNuevo - 12, yBoton) & 0xFFFFFF, fondoMenu & 0xFFFFFF)
      << "the menu's background left of it";
  EXPECT_TRUE(s.lee("Pref/PrefeZELV").startsWith("\"51\",\"57\",#FALSE#,1,"));
  EXPECT_EQ(zel.state(), QProcess::Running);
  zel.kill();
  zel.waitForFinished(5000);
}
