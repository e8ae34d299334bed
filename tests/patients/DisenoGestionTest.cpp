#include <gtest/gtest.h>

#include "Rectangulos.h"
#include "patients/DisenoGestion.h"
#include "patients/DisenoPizarra.h"

using DisenoMenu::Rect;

namespace {

DisenoMenu::Disposicion menu(double ancho, double alto) {
  DisenoMenu::Entrada e;
  e.AnchoForm = ancho;
  e.AltoForm = alto;
  return DisenoMenu::MuestraMenu(e);
}

}  // namespace

// 1280 x 720 pixels at 15 twips a pixel.
TEST(DisenoGestion, VentanaDe1280x720) {
  const DisenoGestion::Disposicion d = DisenoGestion::MuestraGestion(menu(19200, 10800), 19200, 10800);
  EXPECT_EQ(d.Gestion, (Rect{80, 240, 7215, 615}));
  EXPECT_EQ(d.FrmID, (Rect{40, 860, 7215, 9700})) << "to 240 above the bottom";
  EXPECT_EQ(d.LeftBotones1, 225);
  EXPECT_EQ(d.LeftBotones3, 1177) << "(7215 - 4860) halved, the rest dropped";
  EXPECT_EQ(d.TopBotones, 240);
  EXPECT_EQ(d.FrmGestion, (Rect{7575, 240, 11385, 10320}));
  EXPECT_EQ(d.TopTdoctor1, 1520);
}

// A window that changed its size since the last menu layout: the places are the menu's,
// the sizes follow the window.
TEST(DisenoGestion, VentanaQueCreceDespuesDelMenu) {
  const DisenoGestion::Disposicion d = DisenoGestion::MuestraGestion(menu(19200, 10800), 28800, 16200);
  EXPECT_EQ(d.FrmID, (Rect{40, 860, 7215, 15100}));
  EXPECT_EQ(d.FrmGestion, (Rect{7575, 240, 20985, 15720}));
}

TEST(DisenoGestion, PizarraALaDerechaDeLaVentana) {
  EXPECT_EQ(DisenoGestion::Pizarra(19200, 10800, 2000), (Rect{10760, 2000, 8200, 8560}));
  EXPECT_EQ(DisenoGestion::Pizarra(28800, 16200, 1615), (Rect{20360, 1615, 8200, 14345}));
}

TEST(DisenoGestion, ListasDeCadaVista) {
  EXPECT_EQ(DisenoGestion::CambiaModoLista(true, 10320), (DisenoGestion::Listas{240, 2415, 8880, 3940}));
  EXPECT_EQ(DisenoGestion::CambiaModoLista(false, 10320), (DisenoGestion::Listas{4455, 240, 8880, 3940}));
}

namespace {

// The report and print buttons of a view, in the window: the right panel's place plus
// their place in it.
Rect botonesInforme(bool porSesiones, double altoForm) {
  const DisenoGestion::Listas l = DisenoGestion::CambiaModoLista(porSesiones, altoForm - 480);
  const Rect informe = DisenoGestion::BotonLista(l, 1), impresora = DisenoGestion::BotonLista(l, 2);
  return {DisenoGestion::kLeftFrmGestion + informe.Left, DisenoGestion::kTopFrmGestion + informe.Top,
          impresora.Left + impresora.Width - informe.Left, informe.Height};
}

bool cubre(const Rect& a, const Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

}  // namespace

// The board at the window's right edge, unless there it covers the report and print
// buttons: then just left of them, as wide and as high as ever.
TEST(DisenoGestion, PizarraDejaLibresLosBotonesDeInformeEImpresion) {
  struct Caso {
    double ancho, alto;
    bool porSesiones;
    double left;
  };
  const Caso casos[] = {
      {28800, 16200, true, 20360},  {28800, 16200, false, 20360},  // 1920 x 1080: the usual place
      {19200, 10800, false, 10760},                                // 1280 x 720, tests view: free there
      {19200, 10800, true, 2525},  // sessions view: 120 left of CmdInforme at 10845
      {15360, 11520, true, 2525},   {15360, 11520, false, 350},  // 1024 x 768: CmdInforme at 8670
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ancho << " x " << c.alto
                                    << (c.porSesiones ? " sessions" : " tests"));
    const Rect botones = botonesInforme(c.porSesiones, c.alto);
    const Rect r = DisenoGestion::Pizarra(c.ancho, c.alto, 840, botones);
    EXPECT_EQ(r, (Rect{c.left, 840, 8200, c.alto - 840 - 240}));
    EXPECT_FALSE(cubre(r, botones));
  }
  EXPECT_EQ(botonesInforme(true, 10800), (Rect{10845, 4180, 1590, 735}));
  EXPECT_EQ(botonesInforme(false, 10800), (Rect{8670, 4180, 1590, 735}));
}

// Every window width from 1024 pixels up, pixel by pixel: the board inside the window, never
// over the two buttons, and in the usual place wherever that leaves them free.
TEST(DisenoGestion, PizarraEnCadaAnchoDeVentana) {
  for (bool porSesiones : {true, false}) {
    const Rect botones = botonesInforme(porSesiones, 11520);
    for (double ancho = 15360; ancho <= 38400; ancho += 15) {
      const Rect habitual = DisenoGestion::Pizarra(ancho, 11520, 840);
      const Rect r = DisenoGestion::Pizarra(ancho, 11520, 840, botones);
      ASSERT_FALSE(cubre(r, botones)) << ancho;
      ASSERT_GE(r.Left, 240) << ancho;
      ASSERT_LE(r.Left + r.Width, ancho - 240) << ancho;
      ASSERT_EQ(r.Width, 8200);
      if (!cubre(habitual, botones)) {
        ASSERT_EQ(r, habitual) << ancho;
      }
    }
  }
}

// Every window the suite runs on, in both views: the left panel with its toolbars, boxes and
// list, and the right panel with its lists, headers, buttons and hints, each inside its
// panel and the panels inside the window, none over another; the board inside the window
// and clear of the report and print buttons. The lists stand side by side where they fit.
TEST(DisenoGestion, CadaControlDentroYSinSolaparse) {
  using namespace Rectangulos;
  namespace DG = DisenoGestion;
  for (const Ventana& v : kVentanas)
    for (bool porSesiones : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << v.ancho << " x " << v.alto << (porSesiones ? " sessions" : " tests"));
      const DG::Disposicion d = DG::MuestraGestion(menu(v.Ancho(), v.Alto()), v.Ancho(), v.Alto());
      EXPECT_EQ(FueraDe(v.Rect(), {{"Gestion", d.Gestion}, {"FrmID", d.FrmID}, {"FrmGestion", d.FrmGestion}}),
                "");
      EXPECT_EQ(Solapados({{"Gestion", d.Gestion}, {"FrmID", d.FrmID}, {"FrmGestion", d.FrmGestion}}), "");
      const Rect id{0, 0, d.FrmID.Width, d.FrmID.Height};
      const std::vector<Nombrado> izquierda = {
          {"Botones1", {d.LeftBotones1, d.TopBotones, DisenoMenu::kAnchoBotones1, DisenoMenu::kAltoBotones}},
          {"TDNI", {DG::kLeftCaja, DG::kTopTDNI, 2535, DG::kAltoCaja}},
          {"TNombre",
           {DG::kLeftCaja, DG::kTopTNombre, DisenoMenu::kAnchoFrmID - DG::kLeftCaja - 240, DG::kAltoCaja}},
          {"ListaID",
           {240, DG::kTopListaID, DisenoMenu::kAnchoFrmID - 480, d.FrmID.Height - DG::kTopListaID - 240}}};
      EXPECT_EQ(FueraDe(id, izquierda), "");
      EXPECT_EQ(Solapados(izquierda), "");

      const DG::Listas l = DG::CambiaModoLista(porSesiones, d.FrmGestion.Height, d.FrmGestion.Width);
      std::vector<Nombrado> derecha = {
          {"CmdCambio(0)", DG::kCmdCambio[0]},
          {"CmdCambio(1)", DG::kCmdCambio[1]},
          {"Lbl(1)", {l.LeftSesiones, DG::TopCabecera(l.TopSesiones), l.AnchoSesiones, DG::kAltoLbl}},
          {"Lbl(2)", {l.LeftPruebas, DG::TopCabecera(l.TopPruebas), l.AnchoPruebas, DG::kAltoLbl}},
          {"ListaSesiones", {l.LeftSesiones, l.TopSesiones, l.AnchoSesiones, l.AltoSesiones}},
          {"ListaPruebas", {l.LeftPruebas, l.TopPruebas, l.AnchoPruebas, DG::kAltoPruebas}}};
      for (int k = 0; k < 3; ++k) {
        const Rect b = DG::BotonLista(l, k);
        derecha.push_back({"boton " + std::to_string(k), b});
      }
      // The hints under the buttons, one shown at a time.
      const Rect b0 = DG::BotonLista(l, 0);
      derecha.push_back({"LbM", {b0.Left, b0.Top + DG::kAltoBoton + DG::kBajoBoton, 1935, DG::kAltoPista}});
      EXPECT_EQ(FueraDe({0, 0, d.FrmGestion.Width, d.FrmGestion.Height}, derecha), "");
      EXPECT_EQ(Solapados(derecha), "");
      EXPECT_GE(l.AltoSesiones, 1500) << "room for a few sessions";
      if (d.FrmGestion.Width >= DG::kAnchoListas) {
        EXPECT_EQ(l, DG::CambiaModoLista(porSesiones, d.FrmGestion.Height)) << "the design where it fits";
      }

      const Rect informe = DG::BotonLista(l, 1), impresora = DG::BotonLista(l, 2);
      const Rect botones{d.FrmGestion.Left + informe.Left, d.FrmGestion.Top + informe.Top,
                         impresora.Left + impresora.Width - informe.Left, informe.Height};
      const Rect pizarra = DG::Pizarra(v.Ancho(), v.Alto(), DG::kTopLbl, botones);
      EXPECT_EQ(FueraDe(v.Rect(), {{"Pizarra", pizarra}}), "");
      EXPECT_EQ(Solapados({{"Pizarra", pizarra}, {"botones", botones}}), "");
      EXPECT_GE(pizarra.Width, 7000) << "room for the lines";
    }
}

// The board's drawing: the board's own height while it holds one line of the smallest
// letters a unit, else 68 such lines, and then the board scrolls.
TEST(DisenoPizarra, DibujoDeUnaLineaPorUnidad) {
  EXPECT_EQ(DisenoPizarra::AltoDibujo(14880, 150), 14880);
  EXPECT_EQ(DisenoPizarra::AltoDibujo(10200, 150), 10200) << "1024 x 768: a unit of 150";
  EXPECT_EQ(DisenoPizarra::AltoDibujo(7680, 150), 68 * 150) << "800 x 600";
}
