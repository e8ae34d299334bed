#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "LimiteFichero.h"
#include "VentanaPrueba.h"
#include "platform/Idioma.h"
#include "platform/Numeros.h"
#include "platform/Reloj.h"
#include "platform/interfaz/Twips.h"
#include "preferences/ComunesPreferencias.h"
#include "preferences/FicherosPreferencias.h"
#include "screens/preferences/VistaCampo.h"
#include "suite/RegistroTexto.h"

// The screen takes the places of the last menu layout and the window's size; of its
// frames the colour mode, the screen size and the preview show, the slider, the sounds
// and the anaglyph colours wait for their buttons and mode.
TEST(PantallaPreferencias, DisposicionDeSusMarcos) {
  VentanaPrueba v;
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  auto* pantalla = v.hijo("PantallaPreferencias");
  ASSERT_TRUE(pantalla->isVisible());
  EXPECT_FALSE(v.hijo("PantallaGestion")->isVisible());
  EXPECT_EQ(pantalla->findChild<QWidget*>("FrmID")->geometry(), Twips::rectangulo(40, 860, 7215, 9700));
  EXPECT_EQ(v.hijo("Botones2")->pos(), Twips::rectangulo(1680, 240, 0, 0).topLeft());
  // As high as the normal mode's frames: the palette below the slider's place, and 240 below it.
  EXPECT_EQ(v.hijo("FrmPrefe")->geometry(), Twips::rectangulo(7375, 120, 11585, 6765 + 1695 + 1935 + 240));
  EXPECT_EQ(v.hijo("Frame4")->geometry(), Twips::rectangulo(240, 960, 5415, 1335));
  EXPECT_EQ(v.hijo("Frame5")->geometry(), Twips::rectangulo(240, 2415, 5415, 1455));
  EXPECT_EQ(v.hijo("Campo")->geometry(), Twips::rectangulo(240, 2380, 6935, 7940));
  EXPECT_EQ(v.hijo("FrmDesliza")->geometry(), Twips::rectangulo(7495, 6765, 7095, 1695));
  for (const char* visible : {"Frame4", "Frame5", "Campo", "LabelPrefe"})
    EXPECT_TRUE(v.hijo(visible)->isVisible()) << visible;
  for (const char* oculto : {"FrmDesliza", "FrmSonidos", "FrmAnaglifo", "CmdGrabaComandos"})
    EXPECT_FALSE(v.hijo(oculto)->isVisible()) << oculto;

  // Back to the menu, then patient management: one screen at a time.
  v.clic("CmdValeP");
  EXPECT_FALSE(pantalla->isVisible());
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  EXPECT_TRUE(v.hijo("PantallaGestion")->isVisible());
  EXPECT_FALSE(pantalla->isVisible());
}

namespace {

// The screen opened by the administrator's PIN on a window of 1280 x 720 pixels, after an
// earlier start (the preference files hold their defaults), on a "." machine on 5 March 2024.
class PreferenciasAbiertas : public ::testing::Test {
 protected:
  explicit PreferenciasAbiertas(VentanaPrueba::Opciones o = {}) : v(o) {}
  void SetUp() override {
    Numeros::fijaSeparadorMaquina(separador());
    Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    v.escribePreferencias();
    v.arranca();
    abre();
  }
  void TearDown() override {
    Numeros::usaSeparadorDelSistema();
    Reloj::usaDelSistema();
  }
  virtual char separador() const { return '.'; }
  void abre() {
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
  }
  Preferencias& p() { return v.e().Preferencias.Valores; }
  QLineEdit* caja(int i) { return v.hijo<QLineEdit>(QStringLiteral("Prefe(%1)").arg(i)); }
  // A box emptied and typed into, then Enter.
  void escribe(int i, const QString& texto, Qt::Key fin = Qt::Key_Return) {
    QLineEdit* c = caja(i);
    c->setFocus();
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, texto);
    if (fin != Qt::Key_unknown) QTest::keyClick(c, fin);
  }
  // A control of this screen: patient management has controls of the same names.
  template <class T = QWidget>
  T* h(const QString& nombre) {
    T* w = v.hijo("PantallaPreferencias")->findChild<T*>(nombre);
    if (!w) ADD_FAILURE() << "no control " << nombre.toStdString();
    return w;
  }
  void clic(const QString& nombre, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QWidget* w = h(nombre);
    QTest::mouseClick(w, Qt::LeftButton, teclas, w->rect().center());
  }
  QString texto(const QString& nombre) { return h<QLabel>(nombre)->text(); }
  VistaCampo* campo() { return h<VistaCampo>("Campo"); }

  VentanaPrueba v;
};

// Ruler cells of the preview's image: the x of each vertical line in the ruler's band.
QList<int> lineasRegla(const QImage& img, int y, QRgb color) {
  QList<int> r;
  int inicio = -1;
  for (int x = 0; x <= img.width(); ++x) {
    const bool es = x < img.width() && (img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    if (es && inicio < 0) inicio = x;
    if (!es && inicio >= 0) {
      r << (inicio + x - 1) / 2;
      inicio = -1;
    }
  }
  return r;
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

}  // namespace

// The size boxes, the unit and the preview as the screen opens, and every place of the
// panel: the buttons and the language above the frames, the hints under their buttons.
TEST_F(PreferenciasAbiertas, AbreConTamanoVistaYLugares) {
  EXPECT_EQ(caja(0)->text(), "102");
  EXPECT_EQ(caja(1)->text(), "57");
  EXPECT_EQ(texto("LbInches"), "cm");
  EXPECT_EQ(v.hijo("CmdGuardaPrefe")->geometry(), Twips::rectangulo(240, 240, 3255, 555));
  EXPECT_EQ(v.hijo("CmdDefecto")->geometry(), Twips::rectangulo(3615, 240, 3255, 555));
  EXPECT_EQ(v.hijo("Frame8")->geometry(), Twips::rectangulo(5895, 960, 5280, 1335));
  EXPECT_TRUE(v.hijo("LblIdioma")->isVisible());
  EXPECT_FALSE(v.hijo("ListIdioma")->isVisible());
  EXPECT_FALSE(v.hijo("Foto")->isVisible());
  for (const char* b : {"CmdValeP", "CmdBinaural", "CmdMetro", "CmdAyudaP"})
    EXPECT_TRUE(v.hijo(b)->isVisible()) << b;
  // The leave button's hint centred under it, below the toolbar.
  QWidget* lbm4 = h("LbM(4)");
  QWidget* vale = v.hijo("CmdValeP");
  EXPECT_NEAR(lbm4->geometry().center().x(), vale->mapTo(h("FrmID"), vale->rect().center()).x(), 1);
  EXPECT_EQ(lbm4->y(), Twips::aPixeles(240 + 975));

  // The preview at 102 cm across a window of 19200 twips: 1 cm is 188.2 twips, 12.5 pixels.
  const DisenoCampo::Campo& c = campo()->campo();
  EXPECT_DOUBLE_EQ(c.escala.TwipsMmX, 19200.0 / 1020);
  EXPECT_DOUBLE_EQ(c.escala.TwipsMmY, 10800.0 / 570);
  EXPECT_EQ(c.celdas, 20);
  const QImage& img = campo()->imagen();
  ASSERT_EQ(img.size(), campo()->size());
  const QList<int> x = lineasRegla(img, qRound(0.85 * img.height()) + 4, rgb(180, 180, 255));
  ASSERT_EQ(x.size(), 21);
  EXPECT_NEAR(x.last() - x.first(), 20 * 188.235 / 15, 1.5);
  EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, rgb(0, 0, 100)) << "the normal mode's back colour";
  EXPECT_EQ(v.e().Preferencias.TamBoton, 1) << "the scale is known once the preview is drawn";
}

// Enter takes the size, lays the menu out at the scale and redraws, and the screen stays
// open; Esc empties the box, and leaving an empty box keeps the size it had.
TEST_F(PreferenciasAbiertas, IntroRedibujaSinSalirYEscVaciaLaCaja) {
  escribe(0, "51");
  EXPECT_FLOAT_EQ(p().AnchoPantalla, 51);
  EXPECT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
  EXPECT_FALSE(v.hijo("FrmMenu")->isVisible());
  EXPECT_EQ(caja(0)->text(), "51");
  EXPECT_DOUBLE_EQ(campo()->campo().escala.TwipsMmX, 19200.0 / 510);
  EXPECT_EQ(campo()->campo().celdas, 15) << "20 cells of 2 cm do not fit";
  // The menu behind is laid out with the buttons of a known scale.
  EXPECT_EQ(v.hijo("CmdMenu(0)")->width(), Twips::aPixeles(6750));

  escribe(1, "", Qt::Key_Escape);
  EXPECT_EQ(caja(1)->text(), "");
  caja(0)->setFocus();
  EXPECT_FLOAT_EQ(p().AltoPantalla, 57);
  EXPECT_DOUBLE_EQ(campo()->campo().escala.TwipsMmY, 10800.0 / 570);
}

// Enter in a colour box runs the same sequence: the box held within 0 to 255, the swatch,
// the scale and the preview anew, and the screen stays open.
TEST_F(PreferenciasAbiertas, IntroEnUnaCajaDeColor) {
  escribe(0, "80", Qt::Key_unknown);
  QLineEdit* azul = caja(24);
  azul->setFocus();
  azul->selectAll();
  QTest::keyClicks(azul, "300");
  QTest::keyClick(azul, Qt::Key_Return);
  EXPECT_EQ(azul->text(), "255");
  EXPECT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
  EXPECT_FLOAT_EQ(p().AnchoPantalla, 80) << "the size box as it stands";
  EXPECT_DOUBLE_EQ(campo()->campo().escala.TwipsMmX, 19200.0 / 800);
  EXPECT_EQ(campo()->imagen().pixel(2, 2) & 0xFFFFFF, rgb(0, 0, 255));
  EXPECT_EQ(h("PFC(6)")->palette().color(QPalette::Window), QColor(0, 0, 255));
}

// Sizes that are not a screen's: the size keeps its value, the preview its scale, and the box
// shows the size in force again, saying why unless it was only emptied; nothing divides by
// zero and the preview is still drawn.
TEST_F(PreferenciasAbiertas, TamanosQueNoSonDeUnaPantalla) {
  for (const char* malo : {"0", "-5", "abc", "1e309", "", "1e6"}) {
    v.mensajes.clear();
    escribe(0, QString::fromLatin1(malo));
    EXPECT_FLOAT_EQ(p().AnchoPantalla, 102) << malo;
    EXPECT_EQ(caja(0)->text(), "102") << malo;
    EXPECT_EQ(v.mensajes.size(), *malo ? 1 : 0) << malo;
    EXPECT_DOUBLE_EQ(campo()->campo().escala.TwipsMmX, 19200.0 / 1020) << malo;
    EXPECT_FALSE(campo()->imagen().isNull());
  }
  // A colour box without a whole number or below 0 draws as 0.
  for (const char* malo : {"x", "-3"}) {
    p().Prefe[22] = malo;
    p().Prefe[23] = "0";
    p().Prefe[24] = "100";
    escribe(0, "102");
    EXPECT_EQ(campo()->imagen().pixel(2, 2) & 0xFFFFFF, rgb(0, 0, 100)) << malo;
  }
}

// The unit switch converts both sizes to whole numbers; switched back they need not be
// what they were.
TEST_F(PreferenciasAbiertas, CambioDeUnidad) {
  clic("LbInches");
  EXPECT_TRUE(p().Pulgadas);
  EXPECT_EQ(caja(0)->text(), "40");
  EXPECT_EQ(caja(1)->text(), "22");
  EXPECT_EQ(texto("LbInches"), "pulgadas");
  EXPECT_TRUE(ComunesPreferencias::RegistroComunes(p(), {}).Pulgadas);
  clic("LbInches");
  EXPECT_EQ(caja(0)->text(), "102");
  EXPECT_EQ(caja(1)->text(), "56");
  EXPECT_EQ(texto("LbInches"), "cm");
  EXPECT_FLOAT_EQ(p().AltoPantalla, 56);
}

// The defaults button puts back every default in memory and writes nothing.
TEST_F(PreferenciasAbiertas, DefectoRestauraSinGrabar) {
  const QByteArray prefe = v.lee("Pref/PrefeZELV");
  escribe(0, "30");
  clic("LbInches");
  p().Prefe[25] = "1";
  p().ColoresNormal[3] = ColorRGB{1, 2, 3};
  p().NombresSyn[0] = "zz";
  p().NIdioma = 1;
  clic("CmdDefecto");
  EXPECT_EQ(caja(0)->text(), "102");
  EXPECT_EQ(caja(1)->text(), "57");
  EXPECT_EQ(texto("LbInches"), "cm");
  EXPECT_FALSE(p().Pulgadas);
  EXPECT_FLOAT_EQ(p().AnchoPantalla, 102);
  EXPECT_EQ(v.hijo<QLineEdit>("Prefe(25)")->text(), "240");
  EXPECT_EQ(p().ColoresNormal[3], (ColorRGB{255, 255, 192}));
  EXPECT_EQ(v.hijo("ColNor(3)")->palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_EQ(p().NombresSyn[0], "a");
  EXPECT_EQ(p().NIdioma, 0);
  // The three Color0 colours still follow the palette.
  EXPECT_EQ(p().ColoresNormal[45], (ColorRGB{86, 86, 86}));
  EXPECT_EQ(v.lee("Pref/PrefeZELV"), prefe);
  EXPECT_DOUBLE_EQ(campo()->campo().escala.TwipsMmX, 19200.0 / 1020);
}

// A right click with Ctrl alone shows the picture at the top right of the window; with
// Shift too it shows nothing; a click on the picture hides it, and so does leaving.
TEST_F(PreferenciasAbiertas, FotoConCtrlYClicDerecho) {
  QWidget* frm = v.hijo("FrmPrefe");
  QTest::mouseClick(frm, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(5, 5));
  EXPECT_FALSE(v.hijo("Foto")->isVisible());
  QTest::mouseClick(frm, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
  EXPECT_FALSE(v.hijo("Foto")->isVisible());
  QTest::mouseClick(frm, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
  QWidget* foto = v.hijo("Foto");
  ASSERT_TRUE(foto->isVisible());
  EXPECT_EQ(foto->geometry(), Twips::rectangulo(19200 - 4720 - 120, 240, 4720, 3600));
  clic("IFoto");
  EXPECT_FALSE(foto->isVisible());
  QTest::mouseClick(frm, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
  clic("CmdValeP");
  EXPECT_FALSE(foto->isVisible());
}

// Each toolbar button shows its own hint and hides the others.
TEST_F(PreferenciasAbiertas, PistasDeLaBarra) {
  const std::pair<const char*, const char*> casos[] = {
      {"CmdValeP", "LbM(4)"}, {"CmdBinaural", "LbM(16)"}, {"CmdMetro", "LbM(10)"}, {"CmdAyudaP", "LbM(3)"}};
  for (auto [boton, pista] : casos) {
    QTest::mouseMove(v.hijo(boton), v.hijo(boton)->rect().center());
    for (auto [otro, otra] : casos) EXPECT_EQ(h(otra)->isVisible(), otra == pista) << boton << " " << otra;
  }
  EXPECT_EQ(texto("LbM(4)"), QStringLiteral(" Menú "));
}

namespace {

// The same screen on a machine whose decimal separator is the parameter.
class PreferenciasConSeparador : public PreferenciasAbiertas, public ::testing::WithParamInterface<char> {
 protected:
  char separador() const override { return GetParam(); }
};

QByteArray conSeparador(const char* texto, char s) {
  QByteArray t(texto);
  t.replace('.', s);
  return t;
}

}  // namespace

// The save button writes Comunes and every preference file whole, with the machine's own
// separator in the numbers stored as texts, and then shows the saved message.
TEST_P(PreferenciasConSeparador, GuardaEscribeCadaFicheroEntero) {
  const char s = GetParam();
  escribe(0, QString::fromLatin1(conSeparador("40.5", s)));
  escribe(1, QString::fromLatin1(conSeparador("22.25", s)));
  p().Prefe[25] = "7";
  clic("CmdGuardaPrefe");
  EXPECT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();
  EXPECT_EQ(v.lee("Pref/Comunes"), "\"" + conSeparador("40.5", s) + "\",\"" + conSeparador("22.25", s) +
                                       "\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  EXPECT_EQ(v.lee("Pref/PrefeZELV"), "\"" + conSeparador("40.5", s) + "\",\"" + conSeparador("22.25", s) +
                                         "\",#FALSE#,0,\"2024-03-05\"\r\n"
                                         "0,60,1,50,900,500\r\n"
                                         "\"" +
                                         conSeparador("14.33", s) +
                                         "\",18,18,0\r\n"
                                         "\"ZEL Vision\"\r\n"
                                         "10,5000\r\n10,240\r\n1,100\r\n1,1000\r\n10,3000\r\n10,3000\r\n");
  EXPECT_EQ(v.lee("Pref/ColorZV"),
            "30,30,30\r\n140,26,26\r\n0,80,80\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
            "0,0,100\r\n7,240,180\r\n180,180,255\r\n180,10,40\r\n255,255,102\r\n0,204,102\r\n");
  EXPECT_EQ(v.lee("Pref/Color0"),
            "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  EXPECT_EQ(v.lee("Pref/ColorNormal"), FicherosPreferencias::DatosColorNormal(p(), "2024-03-05"));
  EXPECT_EQ(v.lee("Pref/ColorSyntonic"), FicherosPreferencias::DatosColorSyntonic(p(), "2024-03-05"));
  EXPECT_TRUE(v.lee("Pref/ColorNormal").startsWith("44,\"2024-03-05\"\r\n255,255,255\r\n"));
  EXPECT_TRUE(v.lee("Pref/ColorSyntonic").startsWith("31,\"2024-03-05\"\r\n\"a\",255,0,0\r\n"));
  // The saved message, for one second.
  QWidget* mensaje = v.hijo("Mensaje");
  ASSERT_TRUE(mensaje->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Lineas(1)")->text(), QStringLiteral("Se han grabado las preferencias"));
  EXPECT_TRUE(espera([&] { return !mensaje->isVisible(); }, 2500));
  EXPECT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
}

// The leave button writes PrefeZELV and ColorZV only, and the menu comes back laid out at
// the scale now known.
TEST_P(PreferenciasConSeparador, SalirGrabaPrefeZELVYColorZV) {
  const char s = GetParam();
  const QByteArray comunes = v.lee("Pref/Comunes"), syntonic = v.lee("Pref/ColorSyntonic");
  escribe(0, QString::fromLatin1(conSeparador("60.5", s)), Qt::Key_Tab);
  EXPECT_FLOAT_EQ(p().AnchoPantalla, 60.5f) << "leaving the box takes the size";
  clic("CmdValeP");
  EXPECT_TRUE(v.hijo("FrmMenu")->isVisible());
  EXPECT_FALSE(v.hijo("PantallaPreferencias")->isVisible());
  EXPECT_TRUE(v.lee("Pref/PrefeZELV").startsWith("\"" + conSeparador("60.5", s) + "\",\"57\",#FALSE#,0,"));
  EXPECT_TRUE(v.lee("Pref/ColorZV").startsWith("30,30,30\r\n"));
  EXPECT_EQ(v.lee("Pref/Comunes"), comunes);
  EXPECT_EQ(v.lee("Pref/ColorSyntonic"), syntonic);
  EXPECT_EQ(v.hijo("CmdMenu(0)")->width(), Twips::aPixeles(6750));
}

// What the boxes show is what is written: a size typed and not yet left, a colour typed and
// not yet left, a size set by the slider.
TEST_F(PreferenciasAbiertas, SalirGrabaLoQueMuestranLasCajas) {
  escribe(0, "60", Qt::Key_unknown);
  QLineEdit* azul = caja(24);
  azul->setFocus();
  QTest::keyClicks(azul, "1");  // 100 becomes 1001, held at 255
  clic("Label1(1)");
  ASSERT_TRUE(v.hijo("FrmDesliza")->isVisible());
  v.clic("DatMas");
  EXPECT_EQ(caja(1)->text(), "58");
  EXPECT_FLOAT_EQ(p().AltoPantalla, 58) << "the size follows the slider";
  EXPECT_DOUBLE_EQ(campo()->campo().escala.TwipsMmY, 10800.0 / 580);
  caja(24)->setFocus();
  clic("CmdValeP");
  EXPECT_TRUE(v.lee("Pref/PrefeZELV").startsWith("\"60\",\"58\",#FALSE#,0,"))
      << v.lee("Pref/PrefeZELV").toStdString();
  EXPECT_TRUE(v.lee("Pref/ColorZV").contains("\r\n0,0,255\r\n240,240,180\r\n"))
      << v.lee("Pref/ColorZV").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Separadores, PreferenciasConSeparador, ::testing::Values('.', ','),
                         [](const auto& i) { return std::string(i.param == '.' ? "Punto" : "Coma"); });

// A file that cannot be written whole is named with its reason and left as it was; the
// saved message is not shown.
TEST_F(PreferenciasAbiertas, FicheroQueNoSeGrabaSeAvisa) {
  const QByteArray normal = v.lee("Pref/ColorNormal"), syntonic = v.lee("Pref/ColorSyntonic");
  p().ColoresNormal[0] = ColorRGB{1, 1, 1};
  p().NombresSyn[0] = "b";
  {
    // The palette and the Syntonic table are longer than this; the others are not.
    LimiteFichero limite(300);
    clic("CmdGuardaPrefe");
  }
  ASSERT_EQ(v.mensajes.size(), 1);
  const QString m = v.mensajes[0];
  EXPECT_TRUE(m.contains("ColorNormal")) << m.toStdString();
  EXPECT_TRUE(m.contains("ColorSyntonic")) << m.toStdString();
  EXPECT_FALSE(m.contains("PrefeZELV")) << m.toStdString();
  EXPECT_EQ(v.lee("Pref/ColorNormal"), normal);
  EXPECT_EQ(v.lee("Pref/ColorSyntonic"), syntonic);
  EXPECT_FALSE(v.hijo("Mensaje")->isVisible());
  EXPECT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
}

// PrefeZELV that cannot be written ends the program after its message, on the save button
// and on the leave button alike; the file keeps what it held.
TEST_F(PreferenciasAbiertas, PrefeZELVQueNoSeGrabaTerminaElPrograma) {
  for (const char* boton : {"CmdGuardaPrefe", "CmdValeP"}) {
    const QByteArray prefe = v.lee("Pref/PrefeZELV");
    QSignalSpy fin(&v.f(), &FormVT::programaTerminado);
    v.mensajes.clear();
    escribe(0, "33");
    {
      LimiteFichero limite(40);
      clic(boton);
    }
    ASSERT_EQ(fin.size(), 1) << boton;
    EXPECT_EQ(fin[0][0].toInt(), 1);
    ASSERT_EQ(v.mensajes.size(), 1);
    EXPECT_TRUE(v.mensajes[0].startsWith("No se han podido grabar las preferencias")) << boton;
    EXPECT_TRUE(v.mensajes[0].contains("PrefeZELV")) << v.mensajes[0].toStdString();
    EXPECT_EQ(v.lee("Pref/PrefeZELV"), prefe);
    v.f().show();
    abre();
  }
}

namespace {

// With the language files of two languages: "T0" ... in General0 and "E0" ... in General1.
class PreferenciasDosIdiomas : public PreferenciasAbiertas {
 protected:
  PreferenciasDosIdiomas() : PreferenciasAbiertas({true, 0}) {
    EscritorRegistro g;
    g.entero(310).finRegistro();
    for (int k = 0; k < 310; ++k) g.texto(k == 1 ? "Help" : "E" + QByteArray::number(k)).finRegistro();
    v.s.escribe("Pref/General1", g.datos());
  }
};

}  // namespace

// The language list opens from the label; another language reloads every text at once and
// reaches PrefeZELV when the screen is left, but not Comunes; the one in use only closes it.
TEST_F(PreferenciasDosIdiomas, ListaDeIdiomas) {
  EXPECT_EQ(texto("LblIdioma"), "T0");
  clic("LblIdioma");
  auto* lista = h<QListWidget>("ListIdioma");
  ASSERT_TRUE(lista->isVisible());
  EXPECT_FALSE(h("LblIdioma")->isVisible());
  EXPECT_EQ(lista->y(), Twips::aPixeles(360));
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->item(1)->text(), "English");
  // Both rows whole in the list, no scroll bar over them.
  EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(lista->viewport()->rect().contains(lista->visualItemRect(lista->item(1))));

  // The language in use: nothing is loaded again.
  h<QPushButton>("CmdDefecto")->setText("sin cargar");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_FALSE(lista->isVisible());
  EXPECT_TRUE(h("LblIdioma")->isVisible());
  EXPECT_EQ(h<QPushButton>("CmdDefecto")->text(), "sin cargar");

  const QByteArray comunes = v.lee("Pref/Comunes");
  clic("LblIdioma");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
  EXPECT_EQ(p().NIdioma, 1);
  EXPECT_EQ(ComunesPreferencias::RegistroComunes(p(), {}).NIdioma, 1);
  EXPECT_EQ(texto("LblIdioma"), "E0");
  EXPECT_EQ(h<QPushButton>("CmdDefecto")->text(), "E195");
  EXPECT_EQ(texto("Label1(0)"), "E201");
  // The hints read the new texts, centred again under their buttons.
  QWidget* vale = h("CmdValeP");
  EXPECT_EQ(texto("LbM(4)"), " E245 ");
  EXPECT_NEAR(h("LbM(4)")->geometry().center().x(), vale->mapTo(h("FrmID"), vale->rect().center()).x(), 1);
  EXPECT_FALSE(v.hijo("Mensaje")->isVisible()) << "the loading message is gone once loaded";
  clic("LbInches");
  EXPECT_EQ(texto("LbInches"), "E167");
  clic("LbInches");
  clic("CmdValeP");
  EXPECT_TRUE(v.lee("Pref/PrefeZELV").startsWith("\"102\",\"56\",#FALSE#,1,"));
  EXPECT_EQ(v.lee("Pref/Comunes"), comunes);
  // The next PIN check writes the language into Comunes.
  abre();
  EXPECT_TRUE(v.lee("Pref/Comunes").startsWith("\"102\",\"56\",#FALSE#,1,"));
}

// The arrow keys choose a language as a click does: the one highlighted is the one in force.
TEST_F(PreferenciasDosIdiomas, IdiomaElegidoConLasTeclas) {
  auto* lista = h<QListWidget>("ListIdioma");
  clic("LblIdioma");
  ASSERT_TRUE(lista->isVisible());
  lista->setFocus();
  QTest::keyClick(lista, Qt::Key_Down);
  EXPECT_EQ(Idioma::EnVigor(), 1);
  EXPECT_EQ(p().NIdioma, 1);
  EXPECT_EQ(texto("LblIdioma"), "E0");
  EXPECT_FALSE(lista->isVisible());
  clic("LblIdioma");
  QTest::keyClick(lista, Qt::Key_Up);
  EXPECT_EQ(Idioma::EnVigor(), 0);
  EXPECT_EQ(texto("LblIdioma"), "T0");
}

// The language chosen in the list is the one in force at once, told once to whatever follows
// it, and the screen's messages speak it; choosing it again tells nothing.
TEST_F(PreferenciasDosIdiomas, IdiomaElegidoEsElDeTodos) {
  QSignalSpy avisos(&Idioma::Aviso(), &Idioma::Avisador::cambiado);
  auto* lista = h<QListWidget>("ListIdioma");
  const auto elige = [&](int fila) {
    clic("LblIdioma");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(fila)).center());
  };
  struct Paso {
    int fila;
    int avisos;         // signals so far
    const char* aviso;  // the start of the message a refused width gives
  };
  const Paso pasos[] = {{1, 1, "\"abc\" cannot be taken"},
                        {1, 1, "\"abc\" cannot be taken"},
                        {0, 2, "No se puede tomar «abc»"}};
  for (const Paso& paso : pasos) {
    elige(paso.fila);
    EXPECT_EQ(Idioma::EnVigor(), paso.fila);
    EXPECT_EQ(p().NIdioma, paso.fila);
    EXPECT_EQ(avisos.count(), paso.avisos) << paso.fila;
    v.mensajes.clear();
    escribe(0, "abc");
    ASSERT_EQ(v.mensajes.size(), 1) << paso.fila;
    EXPECT_TRUE(v.mensajes[0].startsWith(QString::fromUtf8(paso.aviso))) << v.mensajes[0].toStdString();
  }
}

// The help button opens the slides from the fifth.
TEST(PantallaPreferencias, AyudaDesdeLaDiapositiva5) {
  VentanaPrueba v({false, 6});
  v.escribePreferencias();
  v.arranca();
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  QWidget* boton = v.hijo("PantallaPreferencias")->findChild<QWidget*>("CmdAyudaP");
  QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
  EXPECT_TRUE(v.hijo("Ayuda(4)")->isVisible());
  EXPECT_FALSE(v.hijo("Ayuda(3)")->isVisible());
}
