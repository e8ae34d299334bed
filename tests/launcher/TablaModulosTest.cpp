#include <gtest/gtest.h>

#include "Rectangulos.h"
#include "launcher/TablaModulos.h"

TEST(TablaModulos, HalladosPorNombreOCodigoExactos) {
  TablaModulos t;
  t.llena();
  t.BuscaModulos({"ZEL_Vision.exe", "ZELP2.exe", "zel_sport.exe", "ZELN.txt", "ZEL_Test", "Instalacion"});
  EXPECT_TRUE(t.Hallado[1]);
  EXPECT_FALSE(t.Hallado[2]) << "case counts";
  EXPECT_FALSE(t.Hallado[3]) << "no .exe";
  EXPECT_TRUE(t.Hallado[4]) << "found by its code";

  t.BuscaModulos({"ZEL_Vision.EXE", "zel_vision.exe"});
  EXPECT_FALSE(t.Hallado[1]);
  t.BuscaModulos({"ZEL_Sport"});
  EXPECT_TRUE(t.Hallado[2]) << "a program file of this system has no extension";
}

TEST(TablaModulos, LogosEnColumnaBajoNuevo) {
  TablaModulos t;
  t.llena();
  t.BuscaModulos({"ZEL_Vision.exe", "ZELP2.exe"});
  const QList<TablaModulos::Lugar> l = t.ColocaLogos(600, 1320, 930);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].fila, 1);
  EXPECT_EQ(l[0].Left, 600);
  EXPECT_EQ(l[0].Top, 1320 + 2 * 930);
  EXPECT_EQ(l[0].Lado, 930);
  EXPECT_EQ(l[0].TopNombre, 1320 + 3 * 930);
  EXPECT_EQ(l[1].fila, 4);
  EXPECT_EQ(l[1].Top, 3180 + 1395) << "1.5 h below, no gap for the missing rows";

  // An odd height: h and each step are rounded to whole twips (halves to even).
  t.BuscaModulos({"ZELV.exe", "ZELS.exe", "ZELN.exe"});
  const QList<TablaModulos::Lugar> m = t.ColocaLogos(0, 0, 925.5);
  ASSERT_EQ(m.size(), 3);
  EXPECT_EQ(m[0].Lado, 926);
  EXPECT_EQ(m[0].Top, 1852);
  EXPECT_EQ(m[1].Top, 3241);
  EXPECT_EQ(m[2].Top, 4630);
}

// On every window the suite runs on, with the larger buttons: the four logos and their names
// inside the window and clear of the menu's buttons, in the design's column where it is
// clear, else in a row under the buttons.
TEST(TablaModulos, LogosLibresDeLosBotonesDelMenu) {
  using namespace Rectangulos;
  TablaModulos t;
  t.llena();
  t.BuscaModulos({"ZEL_Vision.exe", "ZEL_Sport.exe", "ZEL_Neuro.exe", "ZEL_Peri.exe"});
  for (const Ventana& v : kVentanas)
    for (int tamBoton : {0, 1}) {
      SCOPED_TRACE(testing::Message() << v.ancho << " x " << v.alto << ", TamBoton " << tamBoton);
      DisenoMenu::Entrada e;
      e.AnchoForm = v.Ancho();
      e.AltoForm = v.Alto();
      e.TamBoton = tamBoton;
      const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(e);
      const DisenoMenu::Rect rejilla = DisenoMenu::Rejilla(d);
      const QList<TablaModulos::Lugar> l = t.ColocaLogos(600, 1320, 930, rejilla, v.Alto(), 330);
      ASSERT_EQ(l.size(), 4);
      std::vector<Nombrado> logos = {{"botones", rejilla}};
      for (const TablaModulos::Lugar& x : l) {
        logos.push_back({"LogoPrograma(" + std::to_string(x.fila) + ")", {x.Left, x.Top, x.Lado, x.Lado}});
        EXPECT_EQ(FueraDe(v.Rect(), {{"LbProg", {x.LeftNombre, x.TopNombre, 1400, 330}}}), "");
      }
      EXPECT_EQ(FueraDe(v.Rect(), logos), "");
      EXPECT_EQ(Solapados(logos), "");
      if (!DisenoMenu::SeSolapan(rejilla, {600, 3180, 930, 4 * 1395})) {
        EXPECT_EQ(l[3].Top, 3180 + 3 * 1395) << "the design's column";
      }
    }
}
