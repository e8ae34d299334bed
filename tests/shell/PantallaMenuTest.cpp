/*
 * Drives the menu screen of a test window end to end with Google Test and Qt's test helpers. Each
 * test builds a VentanaPrueba, starts it, then clicks, types or calls form methods and checks
 * widgets found by object name. The checks cover the twips layout converted to pixels, the
 * text-size panel, the self-closing message panel, the key catcher Entra, the PIN and new-patient
 * boxes, language changes and resizing. Message texts land in v.mensajes, so an empty list means
 * none was raised. Files the window writes under the temporary suite are read back with v.lee.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <functional>

#include "VentanaPrueba.h"
#include "platform/fuentes/FuentesSuite.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/Twips.h"
#include "shell/ui/PantallaMenu.h"

namespace {

// Returns the named child only while it is shown; a missing control and a hidden one both give
// null, so EXPECT_FALSE accepts either.
QWidget* visible(VentanaPrueba& v, const char* nombre) {
  QWidget* w = v.hijo(nombre);
  return w && w->isVisible() ? w : nullptr;
}

}  // namespace

// Start-up must land on the menu rather than the cover. On the 1280 x 720 test window each twips
// design rectangle must match its converted pixels, e.g. CmdMenu(0) at (2976, 4516) and CmdMenu(9)
// at (10344, 8236), both 5880 x 930.
TEST(PantallaMenu, DisposicionAplicadaEnPixeles) {
  VentanaPrueba v;
  v.arranca();
  EXPECT_FALSE(visible(v, "Portada"));
  ASSERT_TRUE(visible(v, "FrmMenu"));
  EXPECT_EQ(v.hijo("FrmMenu")->geometry(), QRect(0, 0, 1280, 720));
  EXPECT_EQ(v.hijo("CmdMenu(0)")->geometry(), Twips::rectangulo(2976, 4516, 5880, 930));
  EXPECT_EQ(v.hijo("CmdMenu(9)")->geometry(), Twips::rectangulo(10344, 8236, 5880, 930));
  EXPECT_EQ(v.hijo("CmdAyuda3")->geometry(), Twips::rectangulo(15915, 664, 1095, 975));
  EXPECT_EQ(v.hijo<QLabel>("Titulo")->text(), "Zel Test 4.0");
  // Every caption starts where the first one does, with the built-in texts of language 0.
  auto* r0 = v.hijo<QLabel>("LbCmdA(0)");
  auto* r3 = v.hijo<QLabel>("LbCmdA(3)");
  EXPECT_EQ(r3->text(), QString::fromUtf8("3. Disparidad de fijación"));
  EXPECT_EQ(r3->pos(), r0->pos());
  // Same position but different widths: each caption is sized to its own text, not to a shared
  // box.
  EXPECT_NE(r3->width(), r0->width());
  EXPECT_DOUBLE_EQ(r0->font().pointSizeF(), 16);
  EXPECT_EQ(v.hijo<QLabel>("TFecha")->text(), QString::fromLatin1(v.e().Suite.Hoy));
  // Focus starts on Entra, the control that takes the menu's digit keys.
  EXPECT_TRUE(v.hijo("Entra")->hasFocus());
  EXPECT_TRUE(v.mensajes.isEmpty());
}

TEST(PantallaMenu, PanelDeTamanoDelTexto) {
  VentanaPrueba v;
  v.arranca();
  EXPECT_FALSE(visible(v, "PTexto"));
  v.clic("Titulo");
  ASSERT_TRUE(visible(v, "PTexto"));
  // A click on the title toggles the text-size panel; its slider HSTexto drives the number shown
  // in TTexto.
  EXPECT_EQ(v.hijo("PTexto")->geometry(), Twips::rectangulo(12300, 108, 2295, 735));
  // The value reads on its panel, not black on the dark menu.
  const QImage panel = v.hijo("PTexto")->grab().toImage();
  // A corner pixel of the grabbed panel stands for its background; Qt lightness runs 0 to 255, so
  // a gap over 120 keeps the value readable.
  const QColor fondoPanel = panel.pixelColor(2, 2);
  const QColor valor = v.hijo<QLabel>("TTexto")->palette().color(QPalette::WindowText);
  EXPECT_GT(qAbs(fondoPanel.lightness() - valor.lightness()), 120)
      << fondoPanel.name().toStdString() << " behind " << valor.name().toStdString();
  v.hijo<QScrollBar>("HSTexto")->setValue(30);
  EXPECT_EQ(v.hijo<QLabel>("TTexto")->text(), "30");
  // While TamBoton is 0 the slider's 30 changes only the readout; the captions keep 16 points.
  EXPECT_DOUBLE_EQ(v.hijo<QLabel>("LbCmdA(5)")->font().pointSizeF(), 16)
      << "before the screen scale is known";
  EXPECT_TRUE(visible(v, "PTexto")) << "the panel keeps its state across layouts";
  // With TamBoton set to 1 the slider value 24 becomes the caption size, and the buttons widen
  // from 5880 to 6750 twips.
  v.e().Preferencias.TamBoton = 1;
  v.hijo<QScrollBar>("HSTexto")->setValue(24);
  EXPECT_DOUBLE_EQ(v.hijo<QLabel>("LbCmdA(5)")->font().pointSizeF(), 24);
  EXPECT_EQ(v.hijo("CmdMenu(0)")->width(), Twips::aPixeles(6750));
  v.clic("Titulo");
  EXPECT_FALSE(visible(v, "PTexto"));
}

TEST(PantallaMenu, PruebaSinIDAvisaDosSegundosLineas) {
  VentanaPrueba v;
  v.arranca();
  v.clic("LbCmdA(2)");
  auto* m = v.hijo<PanelMensaje>("Mensaje");
  ASSERT_TRUE(m->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Lineas(0)")->text(), "Debe entrar un I.D.");
  EXPECT_EQ(v.hijo<QLabel>("Lineas(2)")->text(), "para acceder a otros programas");
  EXPECT_FALSE(v.hijo<QLabel>("Lineas(1)")->isVisible());
  // espera polls for up to 2500 ms, leaving slack over the panel's own close timer.
  EXPECT_TRUE(espera([&] { return !m->isVisible(); }, 2500)) << "closes itself after a second";
  EXPECT_TRUE(v.mensajes.isEmpty());
}

TEST(PantallaMenu, TeclasDelMenu) {
  VentanaPrueba v;
  v.arranca();
  // With ID 0, a letter typed into Entra stays there as text and chooses nothing, while digit 5 is
  // consumed and tries to start a program that is not installed.
  v.hijo<QLineEdit>("TDNI2")->setText("0");
  v.tecla("Entra", Qt::Key_A);
  EXPECT_TRUE(v.mensajes.isEmpty()) << "a letter chooses nothing";
  v.tecla("Entra", Qt::Key_5);
  ASSERT_EQ(v.mensajes.size(), 1) << "the fusion-vergence program is not installed";
  // The reason and what to do follow the language's words.
  EXPECT_TRUE(
      v.mensajes[0].startsWith("No se pudo arrancar el programa.\n\nNo se puede arrancar el programa "))
      << v.mensajes[0].toStdString();
  EXPECT_TRUE(v.mensajes[0].contains("ZEL_Vergencias: no está instalado.\nInstale ese programa de la suite"))
      << v.mensajes[0].toStdString();
  EXPECT_EQ(v.hijo<QLineEdit>("Entra")->text(), "a") << "the letter passes on, the digit is consumed";
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "0");
  // Even a failed start writes the link file with ID "0" first; the bytes are compared exactly,
  // CRLF line ends included.
  EXPECT_EQ(v.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  // The menu stays usable.
  v.tecla("Entra", Qt::Key_1);
  EXPECT_TRUE(visible(v, "FrmClave"));
}

// An unknown ID containing a space: entry 0 opens the new-patient box instead of the PIN box, and
// the space is dropped in both ID boxes.
TEST(PantallaMenu, IDDesconocidoAbreNuevoPacienteEnLugarDeLaClave) {
  VentanaPrueba v;
  v.arranca();
  v.hijo<QLineEdit>("TDNI2")->setText("ab c");
  v.clic("CmdMenu(0)");
  EXPECT_FALSE(visible(v, "FrmClave"));
  ASSERT_TRUE(visible(v, "NuevoPaciente"));
  EXPECT_EQ(v.hijo<QLineEdit>("DNI2")->text(), "abc");
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "abc");
  // 1320 + 1.2 * 930 = 2436 twips, i.e. 1.2 button heights below 1320.
  EXPECT_EQ(v.hijo("NuevoPaciente")->y(), Twips::aPixeles(1320 + 1.2 * 930));
}

TEST(PantallaMenu, CaraElegida) {
  VentanaPrueba v;
  v.arranca();
  // The clicked entry switches to the Boton2 face while the others keep Boton; a new layout
  // through MuestraMenu restores the plain face.
  v.clic("CmdMenu(4)");
  auto* elegido = v.hijo<CuadroImagen>("CmdMenu(4)");
  EXPECT_EQ(elegido->imagen(), "Boton2");
  EXPECT_EQ(v.hijo<CuadroImagen>("CmdMenu(3)")->imagen(), "Boton");
  v.f().MuestraMenu();
  EXPECT_EQ(elegido->imagen(), "Boton");
}

TEST(PantallaMenu, TerminarEscribeYTermina) {
  VentanaPrueba v;
  v.arranca();
  v.s.escribe("Pref/Programa", "\"A12\",\"\",\"#TRUE#\"\r\n");
  v.hijo<QLineEdit>("TDNI2")->setText("desconocido");
  // Entry 9 must emit programaTerminado once with code 0. It writes the link file with ID "0" even
  // though TDNI2 holds an unknown ID, and it empties the ID in Pref/Programa and clears its flag.
  QSignalSpy fin(&v.f(), &FormVT::programaTerminado);
  v.clic("LbCmdA(9)");
  ASSERT_EQ(fin.size(), 1);
  EXPECT_EQ(fin[0][0].toInt(), 0);
  EXPECT_EQ(v.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  EXPECT_EQ(v.lee("Pref/Programa"), "\"\",\"\",\"#FALSE#\"\r\n");
}

TEST(PantallaMenu, PacienteDevueltoPorProgramaQuedaElegido) {
  VentanaPrueba v;
  // An ID handed back by another program in Pref/Programa, with the flag true, becomes both the ID
  // box text and the current patient at start-up.
  v.s.escribe("Pref/Programa", "\"A12\",\"\",\"#TRUE#\"\r\n");
  v.escribePreferencias();  // not a first run, which would reset Programa
  v.arranca();
  EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), "A12");
  EXPECT_EQ(v.e().Actual.IDActual(), "A12");
  EXPECT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();
}

// With the suite's Tahoma-metric font the menu's ID box shows a whole 9-character ID, as
// the identity numbers of patients are.
TEST(PantallaMenu, IDDeNueveCaracteresCabeEnSuCaja) {
  // The suite fonts must be loaded before the window is built so that the ID box resolves Tahoma.
  FuentesSuite::CargaFuentes();
  VentanaPrueba v;
  v.arranca();
  QLineEdit* id = v.hijo<QLineEdit>("TDNI2");
  ASSERT_EQ(QFontInfo(id->font()).family(), "Tahoma");
  const int marco = id->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, id);
  // Room for text is the contents width less both frame widths and 4 more pixels; e.g. 100 pixels
  // with a 2-pixel frame leaves 92.
  const int sitio = id->contentsRect().width() - 2 * marco - 4;
  for (const char* texto : {"12345678Z", "X1234567L", "00000000T"}) {
    id->setText(QString::fromLatin1(texto));
    EXPECT_LE(id->fontMetrics().horizontalAdvance(id->text()), sitio) << texto;
  }
}

TEST(PantallaMenu, TextosDelFicheroDeIdioma) {
  VentanaPrueba v(VentanaPrueba::Opciones{.textos = true});
  v.arranca();
  // Captions come from the test language files; numbered entries keep their "3. " prefix and field
  // labels gain a trailing colon.
  EXPECT_EQ(v.hijo<QLabel>("LbCmdA(3)")->text(), "3. T121");
  EXPECT_EQ(v.hijo<QLabel>("Label10")->text(), "T20");
  EXPECT_EQ(v.hijo<QLabel>("LblClave(0)")->text(), "T48");
  EXPECT_EQ(v.hijo<QLabel>("Lbl(0)")->text(), "T55:");
}

// After a change of language: the texts and the slides of the new language; the menu
// captions follow at the next layout.
TEST(PantallaMenu, CambioDeIdioma) {
  VentanaPrueba v(VentanaPrueba::Opciones{.textos = true, .diapositivas = 2});
  for (int k = 1; k <= 4; ++k) {
    // Four white 300 x 200 slides go only into the English help folder. The first language starts
    // with two slides (UltDiapositiva 1), and language 1 reloads four (UltDiapositiva 3).
    QImage im(300, 200, QImage::Format_RGB32);
    im.fill(Qt::white);
    v.s.creaCarpeta("Programas/Help/ZelVTest4");
    im.save(v.s.ruta(QStringLiteral("Programas/Help/ZelVTest4/Diapositiva%1.jpg").arg(k)), "JPG");
  }
  v.arranca();
  EXPECT_EQ(v.e().Diapositivas.UltDiapositiva, 1);
  v.e().Preferencias.Valores.NIdioma = 1;  // no General1 installed: the English built-in texts
  v.f().AplicaIdioma();
  EXPECT_EQ(v.hijo<QLabel>("Label10")->text(), "New patient");
  EXPECT_EQ(v.hijo<QLabel>("LbCmdA(9)")->text(), "9. T243");
  v.f().MuestraMenu();
  EXPECT_EQ(v.hijo<QLabel>("LbCmdA(9)")->text(), "9. End Program");
  EXPECT_TRUE(v.e().Textos.RutaAyuda.endsWith("Programas/Help/ZelVTest4"));
  EXPECT_EQ(v.e().Diapositivas.UltDiapositiva, 3);
  v.clic("CmdAyuda3");
  // Clicking through slides 0 to 2 reaches the fourth, whose box must be created on demand at the
  // image's 300 x 200 size.
  for (int i = 0; i < 3; ++i) v.clic(QStringLiteral("Ayuda(%1)").arg(i));
  QWidget* cuarta = v.f().findChild<QWidget*>("Ayuda(3)");
  ASSERT_TRUE(cuarta) << "a box made for the slide the first language did not have";
  EXPECT_TRUE(cuarta->isVisible());
  EXPECT_EQ(cuarta->size(), QSize(300, 200));
}

// A window that gets its final size after the start-up lays the menu out again.
TEST(PantallaMenu, VentanaQueCambiaDeTamano) {
  VentanaPrueba v;
  v.arranca();
  v.f().resize(1920, 1080);
  // qWait lets the pending resize events run so that the new layout is in place before the checks.
  QTest::qWait(20);
  EXPECT_EQ(v.hijo("CmdMenu(0)")->geometry(), Twips::rectangulo(6816, 6776, 5880, 930));
  EXPECT_EQ(v.hijo("FrmMenu")->size(), QSize(1920, 1080));
}

// Whatever box was open, once the menu shows alone again the keys typed into the window
// reach the key catcher: the digit chooses its entry and no box gets it as text.
TEST(PantallaMenu, TeclasLleganAlMenuTrasCadaCaja) {
  // Sends the key to the window rather than to a widget, so it reaches whatever control has focus.
  const auto pulsa = [](VentanaPrueba& v, char c) { QTest::keyClick(v.f().windowHandle(), c); };
  struct Caso {
    const char* camino;
    QByteArray id;  // in the ID box before, and after
    std::function<void(VentanaPrueba&)> recorre;
  };
  // Each case puts an ID in TDNI2, opens a box from the menu and leaves it by a different way.
  const Caso casos[] = {
      {"wrong PIN typed", "",
       [&](VentanaPrueba& v) {
         // Digit 1 opens the PIN box; four 9s then make a wrong PIN.
         pulsa(v, '1');
         for (char c : {'9', '9', '9', '9'}) pulsa(v, c);
       }},
      {"wrong PIN on the keypad", "",
       [&](VentanaPrueba& v) {
         pulsa(v, '0');
         // A click on the PIN frame shows the keypad, and its key Tecla(1) is pressed four times.
         v.clic("FrmClave");
         for (int k : {1, 1, 1, 1}) v.clic(QStringLiteral("Tecla(%1)").arg(k));
       }},
      {"cancel key of the keypad", "",
       [&](VentanaPrueba& v) {
         pulsa(v, '1');
         v.clic("FrmClave");
         v.clic("Tecla(3)");
         v.clic("Tecla(11)");
       }},
      {"Esc in the PIN box", "",
       [&](VentanaPrueba& v) {
         pulsa(v, '0');
         // Digit 0 opens the PIN box, 7 is typed into it, then Esc reaches the window.
         pulsa(v, '7');
         QTest::keyClick(v.f().windowHandle(), Qt::Key_Escape);
       }},
      {"Cancela in the new-patient box", "",
       [&](VentanaPrueba& v) {
         // An unknown ID makes entry 3 open the new-patient box instead of the PIN box.
         v.hijo<QLineEdit>("TDNI2")->setText("zz9");
         pulsa(v, '3');
         EXPECT_TRUE(visible(v, "NuevoPaciente"));
         v.clic("CmdCancelN");
       }},
      {"program that cannot be started", "0",
       [&](VentanaPrueba& v) {
         // With ID 0 the failed start shows a message and opens no box, so the ID must survive
         // unchanged.
         pulsa(v, '5');
         EXPECT_EQ(v.mensajes.size(), 1);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    VentanaPrueba v;
    v.arranca();
    v.hijo<QLineEdit>("TDNI2")->setText(QString::fromLatin1(c.id));
    c.recorre(v);
    // Some ways out close their box only after a delay, so this polls for up to 2500 ms.
    ASSERT_TRUE(espera([&] { return !visible(v, "FrmClave") && !visible(v, "NuevoPaciente"); }, 2500));
    ASSERT_TRUE(visible(v, "FrmMenu"));
    EXPECT_EQ(QApplication::focusWidget(), v.hijo("Entra"));
    // The digit must open the PIN box and leave the ID box as it was.
    pulsa(v, '1');
    EXPECT_EQ(v.hijo<QLineEdit>("TDNI2")->text(), QString::fromLatin1(c.id))
        << "the digit went to the ID box";
    EXPECT_TRUE(visible(v, "FrmClave")) << "the menu did not get the digit";
    EXPECT_FALSE(visible(v, "NuevoPaciente"));
  }
}
