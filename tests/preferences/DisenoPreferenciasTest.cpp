#include <gtest/gtest.h>

#include "Rectangulos.h"
#include "preferences/DisenoColores.h"
#include "preferences/DisenoDeslizador.h"
#include "preferences/DisenoPreferencias.h"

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
TEST(DisenoPreferencias, VentanaDe1280x720) {
  const DisenoPreferencias::Disposicion d =
      DisenoPreferencias::MuestraPreferencias(menu(19200, 10800), 19200, 10800);
  EXPECT_EQ(d.Gestion, (Rect{80, 240, 7215, 615}));
  EXPECT_EQ(d.FrmID, (Rect{40, 860, 7215, 9700}));
  EXPECT_EQ(d.LeftBotones2, 1680) << "(7215 - 3855) halved";
  EXPECT_EQ(d.TopBotones, 240) << "the top of Botones1";
  EXPECT_EQ(d.FrmPrefe, (Rect{7375, 120, 11585, 10440})) << "120 right of FrmID";
  // One column inside FrmPrefe, 120 apart: colour mode, screen size, anaglyph colours.
  EXPECT_EQ(d.Frame4, (Rect{240, 960, 5415, 1335}));
  EXPECT_EQ(d.Frame5, (Rect{240, 2415, 5415, 1455}));
  EXPECT_EQ(d.FrmAnaglifo, (Rect{240, 3990, 10935, 2655}));
  // On the window: the slider right under the anaglyph frames, 120 into FrmPrefe.
  EXPECT_EQ(d.FrmDesliza, (Rect{7495, 120 + 3990 + 2655, 7095, 1695}));
  EXPECT_EQ(d.FrmSonidos, (Rect{40, 860 + 240 + 975 + 240, 6975, 3615})) << "below the toolbar";
  EXPECT_EQ(d.Campo, (Rect{240, 2380, 6935, 7940})) << "to 480 above the bottom";
}

TEST(DisenoPreferencias, VentanaQueCreceDespuesDelMenu) {
  const DisenoPreferencias::Disposicion d =
      DisenoPreferencias::MuestraPreferencias(menu(19200, 10800), 28800, 16200);
  EXPECT_EQ(d.FrmPrefe, (Rect{7375, 120, 21185, 15840}));
  EXPECT_EQ(d.FrmDesliza.Top, 6765) << "the frames keep their places";
  EXPECT_EQ(d.Campo, (Rect{240, 2380, 6935, 13340}));
}

// Every window the suite runs on, in the tallest mode (normal, the palette below the slider's
// place) and with the slider open: the title bar, FrmID with its toolbar and the preview,
// and FrmPrefe inside the window; inside FrmPrefe its frames, buttons, palette and slider,
// none over another; inside each frame its parts. The design stands where it fits; 800 x 600
// gets the compact panel.
TEST(DisenoPreferencias, CadaControlDentroYSinSolaparse) {
  using namespace Rectangulos;
  namespace DP = DisenoPreferencias;
  namespace DC = DisenoColores;
  for (const Ventana& v : kVentanas) {
    SCOPED_TRACE(testing::Message() << v.ancho << " x " << v.alto);
    const DP::Disposicion d = DP::MuestraPreferencias(menu(v.Ancho(), v.Alto()), v.Ancho(), v.Alto());
    EXPECT_EQ(d.Compacto, v.ancho < 1024 || v.alto < 720);
    // FrmPrefe as high as the normal mode makes it: the palette's bottom and 240.
    const Rect prefe{d.FrmPrefe.Left, d.FrmPrefe.Top, d.FrmPrefe.Width, d.Paleta.Top + d.Paleta.Height + 240};
    const Rect desliza = DisenoDeslizador::LugarPrefe(prefe, d.FrmAnaglifo, d.FrmDesliza);
    const Rect campo = d.Campo;
    EXPECT_EQ(
        FueraDe(v.Rect(),
                {{"Gestion", d.Gestion}, {"FrmID", d.FrmID}, {"FrmPrefe", prefe}, {"FrmDesliza", desliza}}),
        "");
    EXPECT_EQ(Solapados({{"Gestion", d.Gestion}, {"FrmID", d.FrmID}, {"FrmPrefe", prefe}}), "");
    EXPECT_EQ(
        FueraDe(d.FrmID, {{"Botones2", En(d.FrmID, {d.LeftBotones2, d.TopBotones, DisenoMenu::kAnchoBotones2,
                                                    DisenoMenu::kAltoBotones})},
                          {"Campo", campo}}),
        "");
    // Inside FrmPrefe; the slider, on the window, lies between the colour frames and the palette.
    const Rect p{0, 0, prefe.Width, prefe.Height};
    const Rect deslizaEnPrefe{desliza.Left - prefe.Left, desliza.Top - prefe.Top, desliza.Width,
                              desliza.Height};
    const std::vector<Nombrado> marcos = {
        {"Frame4", d.Frame4},           {"Frame8", d.Frame8},
        {"Frame5", d.Frame5},           {"CmdGuardaPrefe", d.CmdGuardaPrefe},
        {"CmdDefecto", d.CmdDefecto},   {"FrmAnaglifo", d.FrmAnaglifo},
        {"FrmDesliza", deslizaEnPrefe}, {"FrmColorNormal", d.Paleta}};
    EXPECT_EQ(FueraDe(p, marcos), "");
    EXPECT_EQ(Solapados(marcos), "");
    EXPECT_EQ(FueraDe({0, 0, d.Frame8.Width, d.Frame8.Height},
                      {{"LblIdioma", d.LblIdioma}, {"ListIdioma", d.ListIdioma}}),
              "");
    EXPECT_GE(d.LblIdioma.Width, 1500) << "room for a language's name";
    std::vector<Nombrado> tamano = {{"LbInches", d.LbInches}};
    for (int i = 0; i < 2; ++i) {
      tamano.push_back({"Label1(" + std::to_string(i) + ")", d.Label1[i]});
      tamano.push_back({"Prefe(" + std::to_string(i) + ")", d.PrefeTamano[i]});
    }
    EXPECT_EQ(FueraDe({0, 0, d.Frame5.Width, d.Frame5.Height}, tamano), "");
    EXPECT_EQ(Solapados(tamano), "");
    // The three colour frames in their mode's frame, the boxes, swatch and group label in each.
    std::vector<Nombrado> colores;
    for (int i = 0; i < 3; ++i)
      colores.push_back({"Frame6(" + std::to_string(i) + ")", DC::MarcoColor(i, d.Compacto)});
    EXPECT_EQ(FueraDe({0, 0, d.FrmAnaglifo.Width, d.FrmAnaglifo.Height}, colores), "");
    EXPECT_EQ(Solapados(colores), "");
    const Rect marco = DC::MarcoColor(0, d.Compacto);
    std::vector<Nombrado> partes = {{"PFC", DC::Muestra(d.Compacto)}, {"LblJuntos", DC::Juntos(d.Compacto)}};
    for (int c = 0; c < 3; ++c) {
      partes.push_back({"LblP" + std::to_string(c), DC::EtiquetaComponente(c, d.Compacto)});
      partes.push_back({"Prefe" + std::to_string(c), DC::CajaComponente(c, d.Compacto)});
    }
    EXPECT_EQ(FueraDe({0, 0, marco.Width, marco.Height}, partes), "");
    EXPECT_EQ(Solapados(partes), "");
    // Both palettes: every swatch, name, the hint and the view button.
    std::vector<Nombrado> normal = {{"Label7", DC::Pista(d.Compacto)}, {"CmdVerNor", DC::Ver(d.Compacto)}};
    for (int j = 0; j < 48; ++j)
      normal.push_back({"ColNor(" + std::to_string(j) + ")", DC::MuestraNormal(j, d.Compacto)});
    std::vector<Nombrado> syntonic = {{"CmdVerSyn", DC::Ver(d.Compacto)}};
    for (int j = 0; j < 32; ++j) {
      syntonic.push_back({"ColSyn(" + std::to_string(j) + ")", DC::MuestraSyntonic(j, d.Compacto)});
      syntonic.push_back({"LbSyn(" + std::to_string(j) + ")", DC::NombreSyntonic(j, d.Compacto)});
    }
    for (const auto* paleta : {&normal, &syntonic}) {
      EXPECT_EQ(FueraDe({0, 0, d.Paleta.Width, d.Paleta.Height}, *paleta), "");
      EXPECT_EQ(Solapados(*paleta), "");
    }
    if (!d.Compacto) {
      EXPECT_EQ(d.Frame5.Width, DP::kFrame5.Width) << "the design where it fits";
      EXPECT_EQ(d.Paleta.Height, DC::kAltoPaleta);
    }
  }
}
