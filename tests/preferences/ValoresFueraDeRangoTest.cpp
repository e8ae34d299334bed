#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "platform/Numeros.h"
#include "preferences/DeslizadorValores.h"
#include "preferences/FicherosPreferencias.h"
#include "preferences/ModosColor.h"

// Whatever the examiner types, drags or steps, the colour boxes hold what the readers of
// ColorZV accept: the saved file, read back whole, is twelve lines of components 0 to 255.
TEST(ValoresFueraDeRangoTest, ColorZVGrabadoTrasTecleoArrastreYPasosSoloTieneComponentesValidos) {
  Numeros::fijaSeparadorMaquina('.');
  SuiteTemporal s;
  s.creaCarpeta("Pref");
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.PonRangosDefecto();
  DeslizadorValores::CajasSonido Soni = {"60", "1", "50", "900", "500"};
  const DeslizadorValores::Pista pista{600, 5400, 240};

  // Typed into boxes and left: each box keeps a whole number within 0 to 255.
  auto teclea = [&](int caja, const QByteArray& texto) {
    p.Prefe[caja] = ModosColor::AcotaComponente(texto, p.Prefe[caja]);
  };
  teclea(22, "azul");  // no number: stays 0
  teclea(23, "-5");
  teclea(24, "300");
  teclea(25, "12.5");
  teclea(31, "-1");
  teclea(39, "1e9");

  DeslizadorValores d;
  auto arrastra = [&](double dx) {
    const double left = d.PreparaDeslizador(p, Soni, pista);
    d.MouseDown(120);
    ASSERT_TRUE(d.MouseMove(left, 120 + dx, p, Soni));
    d.MouseUp();
  };
  d.AbrePrefe(26);
  arrastra(100000);  // past the right end
  d.AbreGrupo(0);
  arrastra(-100000);  // subtractive back colour past the left end
  d.AbreGrupo(4);     // additive red filter: 140, 26, 26
  arrastra(-3 * 5400.0 / 255);
  d.AbrePrefe(28);  // 180 stepped up to the limit and beyond
  d.PreparaDeslizador(p, Soni, pista);
  for (int i = 0; i < 80; ++i) d.DatMas(p, Soni);
  d.AbreGrupo(2);  // subtractive green filter: 70, 140, 140
  d.PreparaDeslizador(p, Soni, pista);
  for (int i = 0; i < 200; ++i) d.DatMenos(p, Soni);

  ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(s.ruta("Pref/"), p, "2026-12-16"));
  EXPECT_EQ(s.lee("Pref/ColorZV"),
            "30,30,30\r\n"     // additive back
            "140,23,23\r\n"    // additive red filter, green and blue moved together
            "0,80,80\r\n"      // additive green filter
            "0,0,0\r\n"        // subtractive back, dragged past the left end
            "180,82,82\r\n"    // subtractive red filter
            "70,0,0\r\n"       // subtractive green filter, stepped down to 0
            "0,0,255\r\n"      // normal back: "azul", -5, 300
            "12,255,180\r\n"   // normal text: 12.5, dragged past the right end, untouched
            "255,180,255\r\n"  // normal frame: stepped up to 255
            "0,10,40\r\n"      // Syntonic back: -1
            "255,255,102\r\n"
            "0,204,255\r\n");  // Syntonic frame: 1e9
  Preferencias l;
  EXPECT_TRUE(FicherosPreferencias::LeeColorZV(s.ruta("Pref/"), l));
  for (int b = 4; b <= 39; ++b) EXPECT_EQ(l.Prefe[b], p.Prefe[b]) << b;
  Numeros::usaSeparadorDelSistema();
}
