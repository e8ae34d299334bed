#include <gtest/gtest.h>

#include "Rectangulos.h"
#include "window/DisenoMenu.h"

using DisenoMenu::Rect;

namespace {

DisenoMenu::Entrada ventana(double ancho, double alto, int tamBoton = 0) {
  DisenoMenu::Entrada e;
  e.AnchoForm = ancho;
  e.AltoForm = alto;
  e.TamBoton = tamBoton;
  e.AnchoRotulo = 3000;
  e.AltoRotulo = 390;
  e.AnchoAyuda = 9600;
  e.AltoAyuda = 7200;
  return e;
}

}  // namespace

// 1280 x 720 pixels at 15 twips a pixel, before the screen scale is known.
TEST(DisenoMenu, VentanaDe1280x720) {
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(ventana(19200, 10800));
  const double filas[5] = {4516, 5446, 6376, 7306, 8236};
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(d.CmdMenu[2 * k], (Rect{2976, filas[k], 5880, 930})) << "entry " << 2 * k;
    EXPECT_EQ(d.CmdMenu[2 * k + 1], (Rect{10344, filas[k], 5880, 930})) << "entry " << 2 * k + 1;
  }
  EXPECT_EQ(d.Escudo, (Rect{8000, 540, 3200, 3200}));
  EXPECT_EQ(d.CmdAyuda3, (Rect{15915, 664, 1095, 975}));
  // The title centred over the help button, the text-size panel ending where it starts,
  // the date box centred under the help button.
  EXPECT_EQ(d.Titulo, (Rect{14595, 108, 3735, 495}));
  EXPECT_EQ(d.PTexto, (Rect{12300, 108, 2295, 735}));
  EXPECT_EQ(d.CFecha, (Rect{15495, 1719, 1935, 615}));
  EXPECT_DOUBLE_EQ(d.TamLetra, 16);
  EXPECT_EQ(d.LeftRotulo, 1200);  // (5880 - 3000) halved, minus 240
  EXPECT_EQ(d.TopRotulo, 270);
}

TEST(DisenoMenu, PanelesAlrededorDelMenu) {
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(ventana(19200, 10800));
  EXPECT_EQ(d.FrmMenu, (Rect{0, 0, 19200, 10800}));
  EXPECT_EQ(d.FrmClave, (Rect{0, 0, 19200, 10800}));
  EXPECT_EQ(d.Teclado, (Rect{16545, 3712.5, 2535, 3375}));
  EXPECT_EQ(d.ConClave, (Rect{8512, 5152, 2175, 495}));
  EXPECT_EQ(d.LeftLblClave, 8512);
  EXPECT_DOUBLE_EQ(d.TopLblClave, 5152 - 1.4 * 495);
  EXPECT_EQ(d.Mensaje, (Rect{7192, 3600, 4815, 1815}));
  EXPECT_EQ(d.Entra.Left, 19210);
  EXPECT_EQ(d.Entra.Top, 10810);
  EXPECT_EQ(d.LeftNuevoPaciente, 60);
  EXPECT_DOUBLE_EQ(d.TopNuevoPaciente, 1320 + 1.2 * 930);
  EXPECT_EQ(d.LeftAyuda, 4800);
  EXPECT_DOUBLE_EQ(d.TopAyuda, 3600 / 1.6);
  EXPECT_EQ(d.FrmID.Left, 40);
  EXPECT_EQ(d.FrmID.Top, 860);
  EXPECT_EQ(d.LeftBotones1, 225);
  EXPECT_EQ(d.LeftBotones2, 1680);
  EXPECT_EQ(d.LeftBotones3, 1177);  // 2355 halved drops the remainder
  EXPECT_EQ(d.LeftFrmPrefe, 7375);
  EXPECT_EQ(d.TopFrmSonidos, 2315);
  EXPECT_EQ(d.TopRotulos, 1215);
  EXPECT_EQ(d.TopFrmDesliza, 8640);
  EXPECT_EQ(d.LeftFrmDesliza, 7495);
}

// The free width splits 40 % left, 20 % between the columns and 40 % right, and the logo
// is a sixth of the width, on any window.
TEST(DisenoMenu, ProporcionesEnOtrasVentanas) {
  struct Caso {
    double ancho, alto;
    int tamBoton;
    double x1, x2, y0, escudo;
  };
  const Caso casos[] = {
      {28800, 16200, 0, 6816, 16104, 6776, 4800},    // 1920 x 1080
      {28800, 16200, 1, 6120, 15930, 6776, 4800},    // with the larger buttons
      {15360, 11520, 0, 1440, 8040, 3612, 2560},     // 1024 x 768
      {19199.6, 10800, 0, 2976, 10344, 4516, 3200},  // widths are rounded before dividing
  };
  for (const Caso& c : casos) {
    const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(ventana(c.ancho, c.alto, c.tamBoton));
    EXPECT_EQ(d.CmdMenu[0].Left, c.x1) << c.ancho;
    EXPECT_EQ(d.CmdMenu[9].Left, c.x2) << c.ancho;
    EXPECT_EQ(d.CmdMenu[0].Top, c.y0) << c.ancho;
    EXPECT_EQ(d.CmdMenu[9].Top, c.y0 + 4 * 930) << c.ancho;
    EXPECT_EQ(d.Escudo.Width, c.escudo) << c.ancho;
    EXPECT_EQ(d.Escudo.Height, c.escudo) << c.ancho;
    EXPECT_EQ(DisenoMenu::Escudo(c.ancho, c.alto), d.Escudo) << "the logo drawn ahead takes the same place";
    EXPECT_EQ(d.CmdMenu[0].Width, c.tamBoton ? 6750 : 5880);
  }
}

// The captions take the text-size bar only once the screen scale has been computed.
TEST(DisenoMenu, TamanoDeLosRotulos) {
  EXPECT_DOUBLE_EQ(DisenoMenu::TamanoLetra(0, 30), 16);
  EXPECT_DOUBLE_EQ(DisenoMenu::TamanoLetra(1, 30), 30);
  DisenoMenu::Entrada e = ventana(19200, 10800, 1);
  e.ValorHSTexto = 24;
  e.AnchoRotulo = 4001;
  e.AltoRotulo = 511;
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(e);
  EXPECT_DOUBLE_EQ(d.TamLetra, 24);
  EXPECT_EQ(d.LeftRotulo, 1134);  // (6750 - 4001) = 2749 halved is 1374, minus 240
  EXPECT_EQ(d.TopRotulo, 209);    // (930 - 511) = 419 halved is 209
}

TEST(DisenoMenu, MitadesRedondeanAntesDeDividir) {
  EXPECT_EQ(DisenoMenu::Divide(2355, 2), 1177);
  EXPECT_EQ(DisenoMenu::Divide(2354.5, 2), 1177);  // 2354.5 rounds to the even 2354
  EXPECT_EQ(DisenoMenu::Divide(2355.5, 2), 1178);  // and 2355.5 to 2356
  EXPECT_EQ(DisenoMenu::Divide(10800, 3), 3600);
  EXPECT_EQ(DisenoMenu::CentraRotulo(225, 5055, 735, 900), 225 + 5055 - 82);  // -165 halved toward zero
}

// Every window the suite runs on, before and after the screen scale is known: each control
// of the menu and of the panels laid out with it inside the window, the ten buttons clear
// of each other and of the controls above them, the slides whole on the window.
TEST(DisenoMenu, CadaControlDentroYSinSolaparse) {
  using namespace Rectangulos;
  for (const Ventana& v : kVentanas)
    for (int tamBoton : {0, 1}) {
      SCOPED_TRACE(testing::Message() << v.ancho << " x " << v.alto << ", TamBoton " << tamBoton);
      DisenoMenu::Entrada e = ventana(v.Ancho(), v.Alto(), tamBoton);
      e.AnchoRotulo = 4020;  // "0. Gestión de pacientes" in Arial 18 bold
      e.AltoRotulo = 435;
      e.AltoDoctor = 435;
      const Rect slide = DisenoMenu::TamanoAyuda(18000, 10125, v.Ancho(), v.Alto());  // 1200 x 675 pixels
      e.AnchoAyuda = slide.Width;
      e.AltoAyuda = slide.Height;
      const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(e);
      const Rect tdoctor{DisenoMenu::kLeftTdoctor, d.TopTdoctor, 2200, e.AltoDoctor};
      std::vector<Nombrado> menu = {{"PID", DisenoMenu::kPID}, {"Nuevo", DisenoMenu::kNuevo},
                                    {"Tdoctor", tdoctor},      {"CmdAyuda3", d.CmdAyuda3},
                                    {"Titulo", d.Titulo},      {"CFecha", d.CFecha}};
      for (int i = 0; i <= 9; ++i) menu.push_back({"CmdMenu(" + std::to_string(i) + ")", d.CmdMenu[i]});
      // The logo is drawn on the screen between the controls above the buttons.
      menu.push_back({"Escudo", d.Escudo});
      EXPECT_EQ(FueraDe(v.Rect(), menu), "");
      EXPECT_EQ(Solapados(menu), "");
      // The panels that open over the menu.
      EXPECT_EQ(FueraDe(v.Rect(), {{"PTexto", d.PTexto},
                                   {"Mensaje", d.Mensaje},
                                   {"Teclado", d.Teclado},
                                   {"ConClave", d.ConClave},
                                   {"Ayuda", {d.LeftAyuda, d.TopAyuda, slide.Width, slide.Height}}}),
                "");
      // Each caption starts inside its button.
      EXPECT_GE(d.LeftRotulo, 0);
      EXPECT_LE(d.LeftRotulo + e.AnchoRotulo, d.CmdMenu[0].Width);
      if (v.ancho >= 1280 || (tamBoton == 0 && v.ancho >= 1024)) {
        EXPECT_EQ(d.CmdMenu[0].Width, DisenoMenu::kBAzul[tamBoton].Width) << "the design where it fits";
      }
    }
}

// A slide that fits keeps its picture's size; a larger one is scaled down to the window less
// its margin, its proportions kept.
TEST(DisenoMenu, DiapositivaCabeEnLaVentana) {
  EXPECT_EQ(DisenoMenu::TamanoAyuda(9600, 7200, 19200, 10800), (Rect{0, 0, 9600, 7200}));
  EXPECT_EQ(DisenoMenu::TamanoAyuda(18000, 10125, 19200, 10800), (Rect{0, 0, 18000, 10125}));
  // 1200 x 675 pixels on 1024 x 768: as wide as 15360 less 240.
  EXPECT_EQ(DisenoMenu::TamanoAyuda(18000, 10125, 15360, 11520), (Rect{0, 0, 15120, 8505}));
  // On 800 x 600: 11760 of 18000.
  EXPECT_EQ(DisenoMenu::TamanoAyuda(18000, 10125, 12000, 9000), (Rect{0, 0, 11760, 6615}));
  // Too high rather than too wide.
  EXPECT_EQ(DisenoMenu::TamanoAyuda(9000, 12000, 19200, 10800), (Rect{0, 0, 7920, 10560}));
}
