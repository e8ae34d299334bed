// At 1024 x 768, the smallest screen the suite runs on, every control that a screen shows
// lies inside the window, in Spanish and in English, with the installed language files:
// the menu, the PIN pad, the new-patient box, the calendar, patient management and the
// preferences screen in each colour mode, with the language list and the sounds open.
// With ZEL_CAPTURAS set to a folder, each screen is also saved there as a picture.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>

#include "VentanaPrueba.h"
#include "preferences/DisenoPreferencias.h"

#ifndef ZEL_TEXTOS_GENERADOS
#error "ZEL_TEXTOS_GENERADOS: the language files as the build made them"
#endif

namespace {

// The visible controls of the window that stand, whole or in part, outside it.
QStringList FueraDeLaVentana(QWidget* ventana) {
  QStringList r;
  const QRect dentro = ventana->rect();
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(ventana) || w->size().isEmpty()) continue;
    // The menu's key catcher stands beyond the window's corner on purpose, never seen.
    if (w->objectName() == QLatin1String("Entra")) continue;
    // What a scroll area holds moves inside the area's own view.
    bool enVista = false;
    for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
      if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && a->viewport()->isAncestorOf(w))
        enVista = true;
    if (enVista) continue;
    const QRect lugar(w->mapTo(ventana, QPoint(0, 0)), w->size());
    if (!dentro.contains(lugar))
      r << QStringLiteral("%1 (%2) at %3,%4 %5x%6")
               .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
               .arg(lugar.x())
               .arg(lugar.y())
               .arg(lugar.width())
               .arg(lugar.height());
  }
  return r;
}

class Pantallas1024 : public ::testing::TestWithParam<int> {
 protected:
  Pantallas1024() : v(VentanaPrueba::Opciones{.tamanoVentana = QSize(1024, 768)}) {}
  void SetUp() override {
    for (const char* f : {"Idiomas", "General0", "General1"})
      ASSERT_TRUE(
          QFile::copy(QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + f, v.s.ruta(QStringLiteral("Pref/") + f)));
    v.escribePreferencias();
    v.arranca();
    if (GetParam() == 1) {
      // English, chosen on the preferences screen.
      AbrePreferencias();
      v.clic("LblIdioma");
      auto* lista = v.hijo<QListWidget>("ListIdioma");
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                        lista->visualItemRect(lista->item(1)).center());
      ASSERT_EQ(v.e().Preferencias.Valores.NIdioma, 1);
      v.clic("CmdValeP");
    }
    ASSERT_EQ(v.f().size(), QSize(1024, 768));
  }
  void AbrePreferencias() {
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
  }
  // The screen as it stands: every control inside, and its picture when asked for.
  void Comprueba(const char* pantalla) {
    QTest::qWait(20);
    const QStringList fuera = FueraDeLaVentana(&v.f());
    EXPECT_TRUE(fuera.isEmpty()) << pantalla << ":\n" << fuera.join('\n').toStdString();
    if (const QString carpeta = qEnvironmentVariable("ZEL_CAPTURAS"); !carpeta.isEmpty()) {
      QDir().mkpath(carpeta);
      v.f().grab().save(QStringLiteral("%1/%2-%3.png").arg(carpeta, pantalla, GetParam() == 0 ? "es" : "en"));
    }
  }
  VentanaPrueba v;
};

}  // namespace

TEST_P(Pantallas1024, CadaControlDentroDeLaVentana) {
  Comprueba("menu");
  v.clic("TFecha");
  Comprueba("calendario");
  v.clic("CmdMenu(1)");
  Comprueba("clave");
  v.tecla("Clave(0)", Qt::Key_Escape);

  v.clic("Label10");
  Comprueba("nuevo-paciente");
  v.clic("CmdCancelN");

  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  ASSERT_TRUE(v.hijo("PantallaGestion")->isVisible());
  Comprueba("gestion");
  v.clic("CmdVale");

  AbrePreferencias();
  Comprueba("preferencias-normal");
  v.clic("LblIdioma");
  Comprueba("preferencias-idiomas");
  // The language in use closes the list again.
  auto* lista = v.hijo<QListWidget>("ListIdioma");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(GetParam())).center());
  ASSERT_FALSE(lista->isVisible());
  for (int modo : {1, 2}) {
    auto* o = v.hijo<QRadioButton>(QStringLiteral("OptColor(%1)").arg(modo));
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    Comprueba(modo == 1 ? "preferencias-anaglifo" : "preferencias-syntonic");
  }
  v.clic("CmdMetro");
  Comprueba("preferencias-sonidos");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Pantallas1024, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "es" : "en"; });

// The layout rule behind it, in numbers: the design on a wide window; on one of 1024 pixels
// this screen's FrmID narrows to its toolbar and the frames keep their sizes inside FrmPrefe.
TEST(DisenoPreferencias1024, FrmIDYMarcosCaben) {
  namespace DP = DisenoPreferencias;
  DisenoMenu::Entrada en;
  for (const auto& [ancho, alto] : {std::pair{19200.0, 10800.0}, {15360.0, 11520.0}, {20000.0, 12000.0}}) {
    en.AnchoForm = ancho;
    en.AltoForm = alto;
    const DisenoMenu::Disposicion m = DisenoMenu::MuestraMenu(en);
    const DP::Disposicion d = DP::MuestraPreferencias(m, ancho, alto);
    const double derechaPrefe = d.FrmPrefe.Left + d.FrmPrefe.Width;
    EXPECT_LE(derechaPrefe, ancho) << ancho;
    EXPECT_EQ(d.FrmPrefe.Left, d.FrmID.Left + d.FrmID.Width + 120) << ancho;
    for (const DP::Rect& r : {d.Frame4, d.Frame5, d.FrmAnaglifo, d.Frame8, d.CmdGuardaPrefe, d.CmdDefecto})
      EXPECT_LE(r.Left + r.Width, d.FrmPrefe.Width) << ancho;
    EXPECT_GE(d.Frame8.Left, d.Frame4.Left + d.Frame4.Width) << ancho;
    EXPECT_GE(d.Frame8.Width, DP::kListIdioma.Left + DP::kListIdioma.Width) << "the language list fits";
    EXPECT_LE(d.Campo.Left + d.Campo.Width, d.FrmID.Left + d.FrmID.Width) << ancho;
    EXPECT_GE(d.FrmID.Width, DisenoMenu::kAnchoBotones2) << "the toolbar fits";
    EXPECT_LE(d.CmdGrabaComandos.Left + d.CmdGrabaComandos.Width, d.Gestion.Width) << ancho;
    if (ancho >= 19200) {
      // Wide enough: the screen's design stands.
      EXPECT_EQ(d.FrmID.Width, DisenoMenu::kAnchoFrmID);
      EXPECT_EQ(d.Frame4.Left, DP::kLeftMarcos);
      EXPECT_EQ(d.Frame8.Left, DP::kLeftMarcos + DP::kFrame4.Width + DP::kMargen);
      EXPECT_EQ(d.Frame8.Width, DP::kFrame8.Width);
      EXPECT_EQ(d.AnchoListaID, DP::kAnchoListaID);
    }
  }
  EXPECT_EQ(DP::AnchoFrmID(15360, 40), 15360 - 240 - DP::kAnchoPrefeMinimo - 120 - 40);
  EXPECT_EQ(DP::AnchoFrmID(12000, 40), DP::kAnchoFrmIDMinimo) << "never narrower than the toolbar";
  EXPECT_EQ(DP::AnchoFrmID(30000, 40), DisenoMenu::kAnchoFrmID) << "never wider than the design";
}
