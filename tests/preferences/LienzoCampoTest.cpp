#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/Numeros.h"
#include "platform/interfaz/Lienzo.h"
#include "preferences/ColorRGB.h"
#include "preferences/DeslizadorValores.h"
#include "preferences/DisenoCampo.h"

// The preview painted into an image, read back pixel by pixel.
namespace {

constexpr double kPixelesPorTwip = 1.0 / 15;

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }
QRgb rgbDe(int v) { return rgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

class LienzoCampoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    p.PonPreferenciasDefecto();
    p.SinDibujar = false;
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  // The window is a screen of `px` pixels, Campo as the preferences screen places it.
  QImage pinta(QSize px, bool anaglifo = false, bool aditivo = false) {
    p.ModoAnaglifo = anaglifo;
    DisenoCampo::Entradas en;
    en.anchoForm = px.width() / kPixelesPorTwip;
    en.altoForm = px.height() / kPixelesPorTwip;
    en.izquierdaFrmID = 40;
    en.arribaFrmID = 860;
    en.anchoListaID = 6575;
    en.aditivo = aditivo;
    Dibujo fuente;
    fuente.fuente = "Tahoma";
    fuente.puntos = p.TamTexto;
    auto mide = [&](const QByteArray& t) { return Lienzo::MideTexto(fuente, t, kPixelesPorTwip); };
    EXPECT_TRUE(DisenoCampo::DibujaCampo(p, en, mide, campo));
    return Lienzo::Pinta(campo.dibujo,
                         QSize(std::lround(campo.lugar.ancho * kPixelesPorTwip),
                               std::lround(campo.lugar.alto * kPixelesPorTwip)),
                         kPixelesPorTwip);
  }

  QRgb en(const QImage& img, double fx, double fy) const {
    return img.pixel(static_cast<int>(fx * img.width()), static_cast<int>(fy * img.height())) & 0xFFFFFF;
  }

  // Centres of the runs of `color` along a row (or a column).
  static QList<double> centros(const QImage& img, int fijo, QRgb color, bool columna = false) {
    QList<double> r;
    int inicio = -1;
    const int largo = columna ? img.height() : img.width();
    for (int i = 0; i <= largo; ++i) {
      const bool es =
          i < largo && ((columna ? img.pixel(fijo, i) : img.pixel(i, fijo)) & 0xFFFFFF) == (color & 0xFFFFFF);
      if (es && inicio < 0) inicio = i;
      if (!es && inicio >= 0) {
        r << (inicio + i - 1) / 2.0;
        inicio = -1;
      }
    }
    return r;
  }

  Preferencias p;
  DisenoCampo::Campo campo;
};

}  // namespace

// A ruler cell is one centimetre of the screen whose size was given: 1920 pixels across 102 cm
// are 18.82 pixels a centimetre, 1280 across 30 cm 42.67.
TEST_F(LienzoCampoTest, LasCeldasDeLaReglaMidenUnCentimetro) {
  struct Caso {
    QSize pantalla;
    float anchoCm, altoCm;
    bool pulgadas;
  };
  const Caso casos[] = {
      {{1920, 1080}, 102, 57, false}, {{1280, 720}, 30, 17, false}, {{1920, 1080}, 20, 11, true}};
  for (const Caso& c : casos) {
    p.AnchoPantalla = c.anchoCm;
    p.AltoPantalla = c.altoCm;
    p.Pulgadas = c.pulgadas;
    const QImage img = pinta(c.pantalla);
    const double cm = c.pulgadas ? 2.54 : 1;
    const double pxCmX = c.pantalla.width() / (c.anchoCm * cm);
    const double pxCmY = c.pantalla.height() / (c.altoCm * cm);
    ASSERT_GT(campo.celdas, 0);
    const int yMedio =
        static_cast<int>((0.85 * campo.lugar.alto + 5 * campo.escala.TwipsMmY) * kPixelesPorTwip);
    const QList<double> x = centros(img, yMedio, rgbDe(campo.colores.marco));
    ASSERT_EQ(x.size(), campo.celdas + 1) << c.anchoCm;
    for (int k = 1; k < x.size(); ++k) EXPECT_NEAR(x[k] - x[k - 1], pxCmX, 1.0) << c.anchoCm << " cell " << k;
    EXPECT_NEAR(x.last() - x.first(), campo.celdas * pxCmX, 1.0);
    // Down: the two horizontal lines one centimetre apart.
    const QList<double> y =
        centros(img, static_cast<int>((x[0] + x[1]) / 2), rgbDe(campo.colores.marco), true);
    ASSERT_GE(y.size(), 2);
    EXPECT_NEAR(y[y.size() - 1] - y[y.size() - 2], pxCmY, 1.0);
  }
}

// Additive anaglyph: each shape is ORed onto what lies below, so the overlap of the discs
// shows the back colour OR both filter colours; the text is drawn plainly.
TEST_F(LienzoCampoTest, AditivoSumaLosDiscosPorOR) {
  const QImage img = pinta({1920, 1080}, true, true);
  const QRgb fondo = rgb(30, 30, 30), rojo = rgb(140, 26, 26), verde = rgb(0, 80, 80);
  EXPECT_EQ(en(img, 0.02, 0.02), fondo);
  EXPECT_EQ(en(img, 0.15, 0.67), fondo | rojo);
  EXPECT_EQ(en(img, 0.5, 0.67), fondo | verde);
  EXPECT_EQ(en(img, 0.325, 0.67), fondo | rojo | verde);
  EXPECT_EQ(en(img, 0.325, 0.67), rgb(158, 94, 94));

  // The digits carry the red filter colour as it is, never ORed.
  int rojos = 0, mezclados = 0;
  const int y0 = static_cast<int>(img.height() / 6.0 - 20), y1 = static_cast<int>(img.height() / 6.0);
  for (int y = std::max(0, y0); y < y1; ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y) & 0xFFFFFF;
      rojos += c == rojo;
      mezclados += c == (fondo | rojo);
    }
  EXPECT_GT(rojos, 20);
  EXPECT_EQ(mezclados, 0);
}

TEST_F(LienzoCampoTest, EnLosOtrosModosElSegundoDiscoTapaAlPrimero) {
  struct Caso {
    bool anaglifo;
    QRgb fondo, primero, segundo;
  };
  const Caso casos[] = {
      {false, rgb(0, 0, 100), rgb(240, 240, 180), rgb(180, 180, 255)},
      {true, rgb(86, 86, 86), rgb(180, 82, 82), rgb(70, 140, 140)},
  };
  for (const Caso& c : casos) {
    const QImage img = pinta({1280, 720}, c.anaglifo, false);
    EXPECT_EQ(en(img, 0.02, 0.02), c.fondo);
    EXPECT_EQ(en(img, 0.15, 0.67), c.primero);
    EXPECT_EQ(en(img, 0.325, 0.67), c.segundo);
    EXPECT_EQ(en(img, 0.5, 0.67), c.segundo);
    // The cross in the frame colour, the horizontal arrow in the text colour.
    EXPECT_EQ(en(img, 0.75, 0.5), c.segundo);
    EXPECT_EQ(en(img, 0.7 - 0.3, 0.5), c.primero);
  }
}

// The arrows are line controls: in additive mode they too are ORed onto the back colour.
TEST_F(LienzoCampoTest, LasFlechasSeSumanEnAditivo) {
  const QImage img = pinta({1280, 720}, true, true);
  EXPECT_EQ(en(img, 0.4, 0.5), rgb(30, 30, 30) | rgb(140, 26, 26));
  EXPECT_EQ(en(img, 0.75, 0.5), rgb(30, 30, 30) | rgb(0, 80, 80));
}

// What the slider writes is what the next drawing paints: a component dragged past its end,
// a group stepped, in each mode.
TEST_F(LienzoCampoTest, ElCampoPintaLoQueEscribeElDeslizador) {
  p.PonRangosDefecto();
  DeslizadorValores d;
  DeslizadorValores::CajasSonido soni = {"60", "1", "50", "900", "500"};
  const DeslizadorValores::Pista pista{1020, 5055, 420};
  auto arrastra = [&](double dx) {
    const double left = d.PreparaDeslizador(p, soni, pista);
    d.MouseDown(210);
    ASSERT_TRUE(d.MouseMove(left, 210 + dx, p, soni));
    d.MouseUp();
  };

  // Normal back red, dragged past the right end, then one step down.
  d.AbrePrefe(22);
  arrastra(100000);
  EXPECT_EQ(en(pinta({1280, 720}), 0.02, 0.02), rgb(255, 0, 100));
  d.DatMenos(p, soni);
  EXPECT_EQ(en(pinta({1280, 720}), 0.02, 0.02), rgb(254, 0, 100));

  // Additive red filter: green and blue stepped together; the overlap ORs the new colour.
  d.AbreGrupo(4);
  d.PreparaDeslizador(p, soni, pista);
  for (int i = 0; i < 10; ++i) d.DatMas(p, soni);
  const QImage aditivo = pinta({1920, 1080}, true, true);
  EXPECT_EQ(en(aditivo, 0.15, 0.67), rgb(30, 30, 30) | rgb(140, 36, 36));
  EXPECT_EQ(en(aditivo, 0.325, 0.67), rgb(30, 30, 30) | rgb(140, 36, 36) | rgb(0, 80, 80));

  // Subtractive back, all three dragged past the left end.
  d.AbreGrupo(0);
  arrastra(-100000);
  const QImage sustractivo = pinta({1280, 720}, true, false);
  EXPECT_EQ(en(sustractivo, 0.02, 0.02), rgb(0, 0, 0));
  EXPECT_EQ(en(sustractivo, 0.15, 0.67), rgb(180, 82, 82));
}
