/*
 * Tests DeslizadorValores, which edits one value at a time through a slider: a Prefe box, a sound
 * box in Soni, a group of colour boxes or a screen size. Each test opens a target with AbrePrefe,
 * AbreSonido, AbreGrupo or AbreTamano, then calls PreparaDeslizador to fix the limits, the scale
 * and the knob's left. After that it moves the value with MouseDown, MouseMove and MouseUp or with
 * DatMas and DatMenos, and checks the text written back and the returned Cambio. Places are twips
 * along kPista. LeftDeValor and ValorDeLeft convert between a value and the knob's left, which is
 * offset by half the knob's width.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Numeros.h"
#include "preferences/DeslizadorValores.h"

namespace {

using Objetivo = DeslizadorValores::Objetivo;

// The track as the slider panel lays it out.
constexpr DeslizadorValores::Pista kPista{600, 5400, 240};

// Every test starts from the default preferences and ranges, with the five sound boxes at 60, 1,
// 50, 900 and 500.
class DeslizadorValoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A point separator makes box texts such as "40.5" parse the same on every machine; TearDown
    // restores the system's.
    Numeros::fijaSeparadorMaquina('.');
    p.PonPreferenciasDefecto();
    p.PonRangosDefecto();
    Soni = {"60", "1", "50", "900", "500"};
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  // PreparaDeslizador must run after each Abre call and before any move; it returns the knob's
  // left in twips.
  double prepara() { return d.PreparaDeslizador(p, Soni, kPista); }
  // The knob dragged by `dx` twips from where it stands, grabbed at its middle.
  DeslizadorValores::Cambio arrastra(double left, double dx) {
    // The grab point is the knob's middle, 120 twips in, so the drag moves the knob by exactly dx.
    const double x = kPista.AnchoDeslizador / 2;
    d.MouseDown(x);
    auto c = d.MouseMove(left, x + dx, p, Soni);
    d.MouseUp();
    EXPECT_TRUE(c.has_value());
    // A move that changed nothing gives a default Cambio, so the test still gets a value after the
    // failed expectation.
    return c.value_or(DeslizadorValores::Cambio{});
  }
  // The knob's middle, given its left; with a knob 240 wide it is left + 120.
  double centro(double left) const { return left + kPista.AnchoDeslizador / 2; }

  Preferencias p;
  DeslizadorValores::CajasSonido Soni;
  DeslizadorValores d;
};

struct CasoObjetivo {
  const char* nombre;
  void (*abre)(DeslizadorValores&);
  Objetivo objetivo;
  double min, max;
};

// The limits per target. Colour components span 0 to 255. Screen sizes use range 0 of the
// preferences, and sound box k uses range k + 1; for example, pulsos takes 10 to 240 from the
// second range.
const CasoObjetivo kObjetivos[] = {
    {"pulsos", [](DeslizadorValores& d) { d.AbreSonido(0); }, Objetivo::Sonido, 10, 240},
    {"paso F11", [](DeslizadorValores& d) { d.AbreSonido(1); }, Objetivo::Sonido, 1, 100},
    {"pitido ms", [](DeslizadorValores& d) { d.AbreSonido(2); }, Objetivo::Sonido, 1, 1000},
    {"tono alto", [](DeslizadorValores& d) { d.AbreSonido(3); }, Objetivo::Sonido, 10, 3000},
    {"tono bajo", [](DeslizadorValores& d) { d.AbreSonido(4); }, Objetivo::Sonido, 10, 3000},
    {"componente", [](DeslizadorValores& d) { d.AbrePrefe(25); }, Objetivo::Componente, 0, 255},
    {"etiqueta R", [](DeslizadorValores& d) { d.AbrePrefe(4); }, Objetivo::Componente, 0, 255},
    {"grupo", [](DeslizadorValores& d) { d.AbreGrupo(4); }, Objetivo::Grupo, 0, 255},
    {"anchura", [](DeslizadorValores& d) { d.AbreTamano(0); }, Objetivo::Pantalla, 10, 5000},
    {"altura por su caja", [](DeslizadorValores& d) { d.AbrePrefe(1); }, Objetivo::Pantalla, 10, 5000},
};

}  // namespace

// The knob's middle stands at the track's left end for the lower limit and at its right
// end for the upper one; one unit inside moves it one unit of scale; every whole value
// comes back from the knob's place.
TEST_F(DeslizadorValoresTest, ElMandoVaDeUnExtremoAlOtroDeLaPista) {
  // For pulsos the scale is 5400 / (240 - 10), about 23.5 twips per unit. Screen sizes get 5400 /
  // 4990, about 1.08.
  for (const CasoObjetivo& k : kObjetivos) {
    SCOPED_TRACE(k.nombre);
    k.abre(d);
    prepara();
    EXPECT_EQ(d.objetivo(), k.objetivo);
    EXPECT_EQ(d.LimiteMin, k.min);
    EXPECT_EQ(d.LimiteMax, k.max);
    const double escala = kPista.AnchoLinTrab / (k.max - k.min);
    EXPECT_FLOAT_EQ(d.EscalaDesliza, escala);
    EXPECT_NEAR(centro(d.LeftDeValor(k.min)), kPista.LeftLinTrab, 1);
    EXPECT_NEAR(centro(d.LeftDeValor(k.max)), kPista.LeftLinTrab + kPista.AnchoLinTrab, 1);
    EXPECT_NEAR(d.LeftDeValor(k.min + 1) - d.LeftDeValor(k.min), escala, 1);
    EXPECT_NEAR(d.LeftDeValor(k.max) - d.LeftDeValor(k.max - 1), escala, 1);
    // Where a unit is wider than a twip, each value has its own place.
    if (escala >= 1) {
      // Each whole value maps to a place and back to itself once rounded, with no two values
      // sharing a twip.
      for (double v = k.min; v <= k.max; ++v)
        ASSERT_EQ(Numeros::redondea(d.ValorDeLeft(d.LeftDeValor(v))), v) << v;
    }
  }
}

// The knob's left is round(value * EscalaDesliza + OrigenDesliza). For red 240 that is round(240 *
// 5400/255 + 480) = round(5562.35) = 5562.
TEST_F(DeslizadorValoresTest, ElMandoSeColocaPorElNumeroDeSuCaja) {
  d.AbrePrefe(25);  // normal text colour, red: 240
  const double left = prepara();
  EXPECT_EQ(left, Numeros::redondea(240 * d.EscalaDesliza + d.OrigenDesliza));
  // OrigenDesliza: the track's left less the lower limit's width, less half the knob.
  EXPECT_EQ(d.OrigenDesliza, 600 - 120);

  // At its maximum of 240, pulsos puts the knob's middle at the track's right end, 600 + 5400.
  d.AbreSonido(0);
  Soni[0] = "240";
  EXPECT_EQ(centro(prepara()), 600 + 5400);
  // A number beyond the limits, or none, still puts the knob on the track.
  Soni[0] = "900";
  // 900 is held at the upper limit and "ninguno" at the lower one for placing the knob, while the
  // box text stays as it was.
  EXPECT_EQ(centro(prepara()), 600 + 5400);
  Soni[0] = "ninguno";
  EXPECT_EQ(centro(prepara()), 600);
  EXPECT_EQ(Soni[0], "ninguno");
}

TEST_F(DeslizadorValoresTest, ArrastrarEscribeEnteroEnLaCajaYSigueAlRaton) {
  d.AbrePrefe(25);
  const double left = prepara();
  // Dragging 20 units left from 240 writes the whole number 220. Colour boxes ask for a redraw,
  // not a sound.
  const auto c = arrastra(left, -20 * d.EscalaDesliza);
  EXPECT_EQ(p.Prefe[25], "220");
  EXPECT_EQ(c.CajasPrefe, QList<int>{25});
  EXPECT_TRUE(c.Redibuja);
  EXPECT_FALSE(c.Sonido);
  EXPECT_EQ(c.LeftDeslizador, d.LeftDeValor(220));
  EXPECT_FALSE(d.Arrastrando);
  // Without a drag the knob does nothing.
  EXPECT_FALSE(d.MouseMove(left, 500, p, Soni).has_value());
  // After MouseUp a move is ignored and the box keeps 220.
  EXPECT_EQ(p.Prefe[25], "220");

  // Tono alto goes from its default 900 up 100 units to 1000, and a sound box change asks for
  // Sonido.
  d.AbreSonido(3);
  const double l3 = prepara();
  const auto s = arrastra(l3, 100 * d.EscalaDesliza);
  EXPECT_TRUE(s.Sonido);
  EXPECT_FALSE(s.Redibuja);
  EXPECT_EQ(Soni[3], "1000");
}

// Past either end of the track the value is held at the limit and the knob stops at the
// limit's place.
TEST_F(DeslizadorValoresTest, ArrastrarMasAllaDeLaPistaSeQuedaEnElLimite) {
  for (const CasoObjetivo& k : kObjetivos) {
    SCOPED_TRACE(k.nombre);
    k.abre(d);
    // 100000 twips lies far past either end, so the value must stop at the limit.
    for (double dx : {-100000.0, 100000.0}) {
      const double limite = dx < 0 ? k.min : k.max;
      const double left = prepara();
      const auto c = arrastra(left, dx);
      EXPECT_EQ(c.LeftDeslizador, d.LeftDeValor(limite));
      // Sound targets write to Soni[IndiceSonido]; the others write to the Prefe box the knob
      // follows.
      const QByteArray& caja = d.DeslizaSonido ? Soni[d.IndiceSonido] : p.Prefe[d.CajaSeguida()];
      EXPECT_EQ(caja, QByteArray::number(limite));
    }
  }
}

// Group 3 covers boxes 13 to 15, and the knob follows box 13. Each box moves by the same +20 and
// is held at 255 on its own: 250 becomes 255 and 10 becomes 30.
TEST_F(DeslizadorValoresTest, GrupoDeFondoMueveLosTresYSeAcotaCadaUno) {
  p.Prefe[13] = "100";
  p.Prefe[14] = "250";
  p.Prefe[15] = "10";
  const auto antes = p.Prefe;
  d.AbreGrupo(3);
  EXPECT_EQ(d.CajaSeguida(), 13);
  const double left = prepara();
  EXPECT_EQ(left, d.LeftDeValor(100));
  const auto c = arrastra(left, 20 * d.EscalaDesliza);
  EXPECT_EQ(p.Prefe[13], "120");
  EXPECT_EQ(p.Prefe[14], "255");
  EXPECT_EQ(p.Prefe[15], "30");
  EXPECT_EQ(c.CajasPrefe, (QList<int>{13, 14, 15}));
  // No box outside the group may change.
  for (int b = 0; b < 40; ++b)
    if (b < 13 || b > 15) {
      EXPECT_EQ(p.Prefe[b], antes[b]) << b;
    }
}

TEST_F(DeslizadorValoresTest, GrupoDeFiltroMueveVerdeYAzulYElMandoSigueAlVerde) {
  struct Caso {
    int grupo, rojo, verde, azul;
  };
  // Filter groups leave red alone; green and blue move together, and the knob follows green.
  for (const Caso& k : {Caso{1, 7, 8, 9}, Caso{4, 16, 17, 18}, Caso{2, 10, 11, 12}, Caso{5, 19, 20, 21}}) {
    SCOPED_TRACE(k.grupo);
    p.PonPreferenciasDefecto();
    const QByteArray rojo = p.Prefe[k.rojo];
    const int verde = p.Prefe[k.verde].toInt(), azul = p.Prefe[k.azul].toInt();
    d.AbreGrupo(k.grupo);
    EXPECT_EQ(d.CajaSeguida(), k.verde);
    const double left = prepara();
    arrastra(left, 10 * d.EscalaDesliza);
    EXPECT_EQ(p.Prefe[k.rojo], rojo);
    EXPECT_EQ(p.Prefe[k.verde].toInt(), verde + 10);
    EXPECT_EQ(p.Prefe[k.azul].toInt(), azul + 10);

    // One step moves green and blue by one, and the knob goes to green's new value.
    auto c = d.DatMas(p, Soni);
    EXPECT_EQ(p.Prefe[k.rojo], rojo);
    EXPECT_EQ(p.Prefe[k.verde].toInt(), verde + 11);
    EXPECT_EQ(c.LeftDeslizador, d.LeftDeValor(verde + 11));
    // Stepping back returns both to +10 over the start, while the knob still tracks green.
    c = d.DatMenos(p, Soni);
    EXPECT_EQ(p.Prefe[k.azul].toInt(), azul + 10);
    EXPECT_EQ(c.LeftDeslizador, d.LeftDeValor(verde + 10));
    EXPECT_TRUE(c.Redibuja);
  }
}

// Each box of a group steps by itself: the one at the end stays, the others move.
TEST_F(DeslizadorValoresTest, PasosDeGrupoAcotanCadaCajaPorSeparado) {
  // Group 0 covers boxes 4 to 6. A step up leaves 255 where it is, takes 254 to 255 and 0 to 1,
  // and reports only boxes 5 and 6 as changed.
  p.Prefe[4] = "255";
  p.Prefe[5] = "254";
  p.Prefe[6] = "0";
  d.AbreGrupo(0);
  prepara();
  auto c = d.DatMas(p, Soni);
  EXPECT_EQ(p.Prefe[4], "255");
  EXPECT_EQ(p.Prefe[5], "255");
  EXPECT_EQ(p.Prefe[6], "1");
  EXPECT_EQ(c.CajasPrefe, (QList<int>{5, 6}));
  // Two steps down take box 4 from 255 to 253, while box 6 goes from 1 to 0 and then stays at 0.
  d.DatMenos(p, Soni);
  d.DatMenos(p, Soni);
  EXPECT_EQ(p.Prefe[4], "253");
  EXPECT_EQ(p.Prefe[6], "0");
}

TEST_F(DeslizadorValoresTest, PasosSeParanEnLosLimites) {
  struct Caso {
    const char* nombre;
    void (*abre)(DeslizadorValores&);
    // -1 - i encodes Soni box i, so -1 is pulsos and -3 is the beep length.
    int caja;  // box of Prefe, or -1 - i for Soni(i)
    QByteArray antes;
    int paso;
    QByteArray despues;
    bool cambia;
  };
  // Decimals keep their fraction: 40.5 + 1 gives 41.5, and 22.4449 - 1 is written as 21.445. A
  // value outside the limits is held after the step: 300 - 1 gives 255 and 500 - 1 gives 240. A
  // box with no number counts as the lower limit, so "rojo" + 1 gives 1 and empty pulsos + 1 gives
  // 11.
  const Caso casos[] = {
      {"color en 255 y mas", [](DeslizadorValores& d) { d.AbrePrefe(28); }, 28, "255", +1, "255", false},
      {"color en 0 y menos", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "0", -1, "0", false},
      {"color uno dentro", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "254", +1, "255", true},
      {"color uno dentro abajo", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "1", -1, "0", true},
      {"anchura en el minimo", [](DeslizadorValores& d) { d.AbreTamano(0); }, 0, "10", -1, "10", false},
      {"anchura en el maximo", [](DeslizadorValores& d) { d.AbreTamano(0); }, 0, "5000", +1, "5000", false},
      {"anchura con decimales", [](DeslizadorValores& d) { d.AbreTamano(0); }, 0, "40.5", +1, "41.5", true},
      {"altura con decimales", [](DeslizadorValores& d) { d.AbreTamano(1); }, 1, "22.4449", -1, "21.445",
       true},
      {"pulsos en 240 y mas", [](DeslizadorValores& d) { d.AbreSonido(0); }, -1, "240", +1, "240", false},
      {"pulsos en 240 y menos", [](DeslizadorValores& d) { d.AbreSonido(0); }, -1, "240", -1, "239", true},
      {"pitido con decimales", [](DeslizadorValores& d) { d.AbreSonido(2); }, -3, "1.5", +1, "2.5", true},
      // Out of range or no number: back inside the limits.
      {"color negativo", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "-5", +1, "0", true},
      {"color sobre 255", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "300", -1, "255", true},
      {"color sin numero", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "rojo", +1, "1", true},
      {"color con fraccion", [](DeslizadorValores& d) { d.AbrePrefe(22); }, 22, "7.5", +1, "8", true},
      {"pulsos sobre el maximo", [](DeslizadorValores& d) { d.AbreSonido(0); }, -1, "500", -1, "240", true},
      {"pulsos en cero", [](DeslizadorValores& d) { d.AbreSonido(0); }, -1, "0", -1, "10", true},
      {"pulsos sin numero", [](DeslizadorValores& d) { d.AbreSonido(0); }, -1, "", +1, "11", true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    k.abre(d);
    QByteArray& caja = k.caja >= 0 ? p.Prefe[k.caja] : Soni[-1 - k.caja];
    caja = k.antes;
    prepara();
    const auto c = k.paso > 0 ? d.DatMas(p, Soni) : d.DatMenos(p, Soni);
    EXPECT_EQ(caja, k.despues);
    // A step that leaves the box unchanged asks for neither a sound nor a redraw.
    EXPECT_EQ(c.Sonido || c.Redibuja, k.cambia);
    // Even when nothing changes, the returned knob place matches the value the box now holds.
    EXPECT_EQ(c.LeftDeslizador, d.LeftDeValor(Numeros::convierte(k.despues).value()));
  }
}

// A comma machine makes the step read "40,5" and write "41,5".
TEST_F(DeslizadorValoresTest, ConComaDecimalLosPasosEscribenComa) {
  Numeros::fijaSeparadorMaquina(',');
  p.Prefe[0] = "40,5";
  d.AbreTamano(0);
  prepara();
  d.DatMas(p, Soni);
  EXPECT_EQ(p.Prefe[0], "41,5");
}

// Ranges come from PrefeZELV and may be anything it holds.
TEST_F(DeslizadorValoresTest, RangosIgualesOInvertidosNoDividenPorCero) {
  // Range 1 belongs to sound box 0. A span of zero must still give a finite, positive scale, and
  // neither a drag nor steps may move the value off 50.
  p.MinDesliza[1] = p.MaxDesliza[1] = 50;
  d.AbreSonido(0);
  Soni[0] = "50";
  double left = prepara();
  EXPECT_TRUE(std::isfinite(d.EscalaDesliza));
  EXPECT_GT(d.EscalaDesliza, 0);
  EXPECT_TRUE(std::isfinite(left));
  auto c = arrastra(left, 3000);
  EXPECT_EQ(Soni[0], "50");
  d.DatMas(p, Soni);
  d.DatMenos(p, Soni);
  EXPECT_EQ(Soni[0], "50");

  // Range 0 belongs to the screen sizes. The inverted pair is taken as limits 10 to 5000, and a
  // drag far left writes 10.
  p.MinDesliza[0] = 5000;
  p.MaxDesliza[0] = 10;
  d.AbreTamano(1);
  left = prepara();
  EXPECT_EQ(d.LimiteMin, 10);
  EXPECT_EQ(d.LimiteMax, 5000);
  c = arrastra(left, -100000);
  EXPECT_EQ(p.Prefe[1], "10");
}

TEST_F(DeslizadorValoresTest, AbrirOtroObjetivoTerminaElArrastre) {
  d.AbrePrefe(22);
  prepara();
  d.MouseDown(10);
  EXPECT_TRUE(d.Arrastrando);
  // Opening another target and preparing it clears the drag, so the next MouseMove returns
  // nothing.
  d.AbreSonido(0);
  prepara();
  EXPECT_FALSE(d.Arrastrando);
  EXPECT_FALSE(d.MouseMove(0, 1000, p, Soni).has_value());
}

TEST_F(DeslizadorValoresTest, LasCajasSinDeslizadorNoLoAbren) {
  // Boxes 2 and 3 hold nothing; the Syntonic boxes have no slider title.
  d.AbrePrefe(35);
  // Box 35 has no slider of its own, so the target falls to a colour component at box 30 or below.
  EXPECT_EQ(d.objetivo(), Objetivo::Componente);
  EXPECT_LE(d.IndicePrefe, 30);
  d.AbrePrefe(2);
  EXPECT_EQ(d.objetivo(), Objetivo::Pantalla);
  EXPECT_LE(d.IndicePrefe, 1);
}

// The title joins the component names from NombresColor for colour boxes and groups. Sound boxes
// take their label from label4 and screen sizes from label1, so box 8 gives "Sustractivo - Rojo -
// G".
TEST_F(DeslizadorValoresTest, TituloDeCadaObjetivo) {
  NombresColor n;
  n.NombraComponentes(
      {"Fondo", "Rojo", "Verde", {"Fondo", "Texto", "Marco"}, "Sustractivo", "Aditivo", "Normal"});
  const std::array<QByteArray, 5> label4 = {"Pulsos", "Variaci\xF3n", "Duraci\xF3n", "Alto", "Bajo"};
  const std::array<QByteArray, 2> label1 = {"Anchura de la pantalla", "Altura de la pantalla"};
  struct Caso {
    void (*abre)(DeslizadorValores&);
    QByteArray titulo;
  };
  const Caso casos[] = {
      {[](DeslizadorValores& d) { d.AbreSonido(2); }, "Duraci\xF3n"},
      {[](DeslizadorValores& d) { d.AbreTamano(1); }, "Altura de la pantalla"},
      {[](DeslizadorValores& d) { d.AbrePrefe(0); }, "Anchura de la pantalla"},
      {[](DeslizadorValores& d) { d.AbrePrefe(8); }, "Sustractivo - Rojo - G"},
      {[](DeslizadorValores& d) { d.AbrePrefe(27); }, "Normal - Texto - B"},
      {[](DeslizadorValores& d) { d.AbreGrupo(0); }, "Sustractivo - Fondo - R+G+B"},
      {[](DeslizadorValores& d) { d.AbreGrupo(4); }, "Aditivo - Rojo - G+B"},
      {[](DeslizadorValores& d) { d.AbreGrupo(5); }, "Aditivo - Verde - G+B"},
  };
  for (const Caso& k : casos) {
    k.abre(d);
    // Each title must match exactly, accented bytes included.
    EXPECT_EQ(d.Titulo(n, label4, label1), k.titulo);
  }
}
