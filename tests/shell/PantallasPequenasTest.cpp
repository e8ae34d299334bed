// On the small screens the suite runs on (800 x 600, 1024 x 768, 1366 x 768), in Spanish
// and in English, with the installed language files and slides of the installed size, the
// screens opened as the examiner opens them: every control that a screen shows lies inside
// the window, and no control of a screen lies over another. The menu with its text-size
// panel, calendar, help slides, PIN pad with its keypad and new-patient box, before and after the screen
// scale is known; patient management with a patient's sessions, the report board, the
// ID-change box and its help; the preferences screen in each colour mode with the language
// list, the sliders, the sounds, the binaural list and the saved message.
// With ZEL_CAPTURAS set to a folder, each screen is also saved there as a picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>

#include "../screens/patients/GestionPrueba.h"
#include "ControlesVisibles.h"
#include "VentanaPrueba.h"
#include "preferences/DisenoPreferencias.h"

#ifndef ZEL_TEXTOS_GENERADOS
#error "ZEL_TEXTOS_GENERADOS: the language files as the build made them"
#endif

namespace {

struct Caso {
  QSize tamano;
  int idioma;
};

std::string NombreCaso(const ::testing::TestParamInfo<Caso>& i) {
  return QStringLiteral("%1x%2_%3")
      .arg(i.param.tamano.width())
      .arg(i.param.tamano.height())
      .arg(i.param.idioma == 0 ? "es" : "en")
      .toStdString();
}

// The pictures under a control's captions by design, and what opens over a screen.
const QStringList kAparte = {
    // Faces under captions, the slider's track under its knob.
    "PID0", "Image1(0)", "LinTrab",
    // Hints shown one at a time under their buttons.
    "LbM(0)", "LbM(1)", "LbM(2)", "LbM(3)", "LbM(4)", "LbM(5)", "LbM(6)", "LbM(7)", "LbM(8)", "LbM(9)",
    "LbM(10)", "LbM(12)", "LbM(13)", "LbM(14)", "LbM(15)", "LbM(16)",
    // Panels that open over the screen.
    "PTexto", "Pizarra", "Cambia", "FrmSonidos", "Binaurales", "FrmDesliza", "ListIdioma", "Foto", "Campo"};

class PantallasPequenas : public ::testing::TestWithParam<Caso> {
 protected:
  PantallasPequenas()
      : v(VentanaPrueba::Opciones{
            .diapositivas = 19, .tamanoDiapositiva = QSize(1200, 675), .tamanoVentana = GetParam().tamano}) {}
  void SetUp() override {
    for (const char* f : {"Idiomas", "General0", "General1"})
      ASSERT_TRUE(
          QFile::copy(QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + f, v.s.ruta(QStringLiteral("Pref/") + f)));
    // The English slides are the Spanish ones, in the English help folder.
    v.s.creaCarpeta("Programas/Help/ZelVTest4");
    for (int k = 1; k <= 19; ++k)
      ASSERT_TRUE(QFile::copy(v.s.ruta(QStringLiteral("Programas/Ayuda/ZelVTest4/Diapositiva%1.jpg").arg(k)),
                              v.s.ruta(QStringLiteral("Programas/Help/ZelVTest4/Diapositiva%1.jpg").arg(k))));
    v.s.creaCarpeta("Resul");
    escribeRegistro(v, {{"ab1", "Ana Bermejo"}, {"cd2", "Carlos Domingo"}});
    // Two sessions of patient ab1, one of them with two tests.
    QList<QByteArray> lineas;
    for (int k = 1; k <= 19; ++k) lineas << "Linea " + QByteArray::number(k) + " del resultado";
    v.s.escribe("Resul/Dispar/ab1(2024-03-05)09h05m", GestionPrueba::cabeza(lineas));
    v.s.escribe("Resul/AV/ab1(2024-03-05)10h40m", GestionPrueba::cabeza(lineas));
    v.s.escribe("Resul/CSF/ab1(2024-03-06)11h00m", GestionPrueba::cabeza(lineas));
    v.arranca();
    if (GetParam().idioma == 1) {
      // English, chosen on the preferences screen.
      AbrePreferencias();
      v.clic("LblIdioma");
      auto* lista = v.hijo<QListWidget>("ListIdioma");
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                        lista->visualItemRect(lista->item(1)).center());
      ASSERT_EQ(v.e().Preferencias.Valores.NIdioma, 1);
      v.clic("CmdValeP");
    }
    ASSERT_EQ(v.f().size(), GetParam().tamano);
  }
  void AbrePreferencias() {
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
  }
  // The window as it stands: every control inside, none of `pantalla` over another, and its
  // picture when asked for.
  void Comprueba(const char* nombre, const char* pantalla) {
    QTest::qWait(20);
    const QStringList fuera = ControlesVisibles::FueraDeLaVentana(&v.f(), {"Entra"});
    EXPECT_TRUE(fuera.isEmpty()) << nombre << ":\n" << fuera.join('\n').toStdString();
    const QStringList encima = ControlesVisibles::Solapados(v.hijo(QString::fromLatin1(pantalla)), kAparte);
    EXPECT_TRUE(encima.isEmpty()) << nombre << ":\n" << encima.join('\n').toStdString();
    if (const QString carpeta = qEnvironmentVariable("ZEL_CAPTURAS"); !carpeta.isEmpty()) {
      QDir().mkpath(carpeta);
      v.f().grab().save(QStringLiteral("%1/%2x%3-%4-%5.png")
                            .arg(carpeta)
                            .arg(GetParam().tamano.width())
                            .arg(GetParam().tamano.height())
                            .arg(QLatin1String(nombre), GetParam().idioma == 0 ? "es" : "en"));
    }
  }
  // The help button's slide shown whole, then closed by the same button.
  void CompruebaAyuda(const char* boton, const char* pantalla) {
    v.clic(QString::fromLatin1(boton));
    ASSERT_TRUE(v.e().Diapositivas.AyudaVisible) << boton;
    const QWidget* slide = v.hijo(QStringLiteral("Ayuda(%1)").arg(v.e().Diapositivas.DiapositivaActual));
    EXPECT_TRUE(slide->isVisible());
    EXPECT_TRUE(v.f().rect().contains(slide->geometry())) << boton;
    EXPECT_GE(slide->width(), GetParam().tamano.width() * 3 / 4) << "scaled no smaller than needed";
    Comprueba((std::string("ayuda-") + boton).c_str(), pantalla);
    v.clic(QString::fromLatin1(boton));
    ASSERT_FALSE(v.e().Diapositivas.AyudaVisible) << "the help button, uncovered, closes it";
  }
  // A row of a list, clicked.
  void Fila(const char* lista, int fila) {
    auto* l = v.hijo<QListWidget>(QString::fromLatin1(lista));
    ASSERT_GT(l->count(), fila) << lista;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
  }
  VentanaPrueba v;
};

}  // namespace

TEST_P(PantallasPequenas, CadaControlDentroYALaVista) {
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    // The second time round, after the preferences: the screen scale is known.
    const char* menu = vuelta == 0 ? "menu" : "menu-escala";
    Comprueba(menu, "FrmMenu");
    v.clic("Titulo");
    ASSERT_TRUE(v.hijo("PTexto")->isVisible());
    Comprueba("texto", "FrmMenu");
    v.clic("Titulo");
    v.clic("TFecha");
    Comprueba("calendario", "FrmMenu");
    CompruebaAyuda("CmdAyuda3", "FrmMenu");
    if (vuelta == 0) {
      AbrePreferencias();
      v.clic("CmdValeP");
      ASSERT_EQ(v.e().Preferencias.TamBoton, 1);
    }
  }
  v.clic("CmdMenu(1)");
  Comprueba("clave", "FrmClave");
  // A click beside the PIN boxes shows the keypad.
  QTest::mouseClick(v.hijo("FrmClave"), Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_TRUE(v.hijo("Teclado")->isVisible());
  Comprueba("teclado", "FrmClave");
  v.tecla("Clave(0)", Qt::Key_Escape);
  v.clic("Label10");
  Comprueba("nuevo-paciente", "NuevoPaciente");
  v.clic("CmdCancelN");

  // Patient management: a patient, a session, its report, the ID-change box, the help.
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  ASSERT_TRUE(v.hijo("PantallaGestion")->isVisible());
  Comprueba("gestion", "PantallaGestion");
  auto* lista = v.hijo<QListView>("ListaID");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualRect(lista->model()->index(0, 0)).center());
  Comprueba("gestion-pruebas", "PantallaGestion");
  v.clic("CmdCambio(0)");
  Fila("ListaSesiones", 0);
  ASSERT_GE(v.hijo<QListWidget>("ListaPruebas")->count(), 1);
  Comprueba("gestion-sesiones", "PantallaGestion");
  v.clic("CmdInforme");
  QWidget* pizarra = v.hijo("Pizarra");
  ASSERT_TRUE(pizarra->isVisible());
  for (const char* boton : {"CmdInforme", "CmdPrinter"}) {
    const QWidget* b = v.hijo(QString::fromLatin1(boton));
    EXPECT_FALSE(
        pizarra->geometry().intersects(QRect(b->mapTo(pizarra->parentWidget(), QPoint(0, 0)), b->size())))
        << boton << " under the board";
  }
  Comprueba("pizarra", "PantallaGestion");
  v.clic("CmdInforme");
  v.clic("CmdEditor");
  v.clic("CmdCambiaID");
  ASSERT_TRUE(v.hijo("Cambia")->isVisible());
  Comprueba("cambia-id", "Cambia");
  v.clic("CmdCancelC");
  v.clic("CmdExit");
  CompruebaAyuda("CmdAyuda", "PantallaGestion");
  v.clic("CmdVale");

  // The preferences in each colour mode, with what opens on them.
  AbrePreferencias();
  Comprueba("preferencias-normal", "PantallaPreferencias");
  v.clic("LblP(22)");
  ASSERT_TRUE(v.hijo("FrmDesliza")->isVisible());
  Comprueba("preferencias-deslizador", "FrmDesliza");
  v.clic("LblIdioma");
  Comprueba("preferencias-idiomas", "Frame8");
  // The language in use closes the list again.
  auto* idiomas = v.hijo<QListWidget>("ListIdioma");
  QTest::mouseClick(idiomas->viewport(), Qt::LeftButton, {},
                    idiomas->visualItemRect(idiomas->item(GetParam().idioma)).center());
  ASSERT_FALSE(idiomas->isVisible());
  for (int modo : {1, 2}) {
    auto* o = v.hijo<QRadioButton>(QStringLiteral("OptColor(%1)").arg(modo));
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    Comprueba(modo == 1 ? "preferencias-anaglifo" : "preferencias-syntonic", "PantallaPreferencias");
  }
  v.clic("CmdMetro");
  ASSERT_TRUE(v.hijo("FrmSonidos")->isVisible());
  Comprueba("preferencias-sonidos", "FrmSonidos");
  v.clic("Label4(0)");
  ASSERT_TRUE(v.hijo("FrmDesliza")->isVisible());
  Comprueba("preferencias-sonidos-deslizador", "FrmDesliza");
  v.clic("CmdBinaural");
  Comprueba("preferencias-binaurales", "PantallaPreferencias");
  v.clic("CmdBinaural");
  CompruebaAyuda("CmdAyudaP", "PantallaPreferencias");
  v.clic("CmdGuardaPrefe");
  ASSERT_TRUE(v.hijo("Mensaje")->isVisible());
  Comprueba("mensaje", "Mensaje");
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasPequenas,
                         ::testing::Values(Caso{{800, 600}, 0}, Caso{{800, 600}, 1}, Caso{{1024, 768}, 0},
                                           Caso{{1024, 768}, 1}, Caso{{1366, 768}, 0}, Caso{{1366, 768}, 1}),
                         NombreCaso);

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
