// The sessions panel and the report board on the patient-management screen, for a patient
// chosen in the patient list.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "GestionPrueba.h"
#include "platform/impresora/Impresora.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/Twips.h"
#include "screens/patients/TableroInforme.h"

namespace {

using GP = GestionPrueba;

// Patient "ab1" with results in two folders on two dates, chosen in the patient list of the
// open management screen as the examiner chooses it; "ab12" has a result of its own.
class PanelSesionesTest : public ::testing::Test {
 protected:
  PanelSesionesTest()
      : g({{"ab12", "Otro"}, {"ab1", "Ana"}},
          [](SuiteTemporal& s) {
            s.escribe("Resul/AV/ab1(2024-03-05)10h40m", GP::cabeza({"AV OD 1,0", "", "OI 0,8"}));
            s.escribe("Resul/Dispar/ab1(2024-03-05)09h05m", GP::cabeza({"", "Disparidad 2'"}));
            s.escribe("Resul/Dispar/ab1(05-03-2023)08h00m", GP::cabeza({"antigua"}));
            s.escribe("Resul/Dispar/ab12(2024-03-06)08h00m", GP::cabeza({"otro"}));
          }),
        v(g.v) {}
  void SetUp() override {
    ASSERT_TRUE(v.hijo("FrmGestion")->isVisible());
    ASSERT_EQ(g.filasID(), (QStringList{"ab1       - Ana", "ab12      - Otro"}));
    g.eligeFila(0);
    ASSERT_EQ(v.e().Actual.IDActual(), "ab1");
  }
  QListWidget* sesiones() { return v.hijo<QListWidget>("ListaSesiones"); }
  QListWidget* pruebas() { return v.hijo<QListWidget>("ListaPruebas"); }
  static QStringList filas(QListWidget* l) { return GP::filas(l); }
  static void clicFila(QListWidget* l, int fila) { GP::clicFila(l, fila); }
  GestionPrueba g;
  VentanaPrueba& v;
};

TEST_F(PanelSesionesTest, VistaDePruebasYDeSesiones) {
  // The start-up opens the tests view.
  EXPECT_EQ(filas(pruebas()), (QStringList{"Agudeza Visual", "Disparidad de fijación"}));
  EXPECT_EQ(v.hijo<QPushButton>("CmdCambio(1)")->palette().color(QPalette::Button), QColor(255, 255, 192));
  EXPECT_EQ(pruebas()->x(), Twips::aPixeles(240));
  clicFila(pruebas(), 1);
  EXPECT_EQ(filas(sesiones()), (QStringList{"2024-03-05", "05-03-2023"}));
  EXPECT_FALSE(v.hijo("CmdExcel")->isVisible()) << "no viewer installed for this test";

  v.clic("CmdCambio(0)");
  EXPECT_EQ(v.hijo<QPushButton>("CmdCambio(0)")->palette().color(QPalette::Button), QColor(255, 255, 192));
  EXPECT_EQ(sesiones()->x(), Twips::aPixeles(240));
  EXPECT_EQ(v.hijo("Lbl(2)")->x(), pruebas()->x());
  EXPECT_EQ(filas(sesiones()), (QStringList{"2024-03-05", "05-03-2023"}));
  EXPECT_TRUE(filas(pruebas()).isEmpty());
  clicFila(sesiones(), 0);
  EXPECT_EQ(filas(pruebas()), (QStringList{"09h05m Disparidad de fijación", "10h40m Agudeza Visual"}));
  v.clic("Lbl(2)");
  EXPECT_EQ(filas(pruebas()), (QStringList{"10h40m Agudeza Visual", "09h05m Disparidad de fijación"}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Reopening: Enlace is written, the missing program is told in the menu's message.
  clicFila(pruebas(), 1);
  EXPECT_EQ(v.lee("Pref/Enlace"), "\"ab1\",\"ab1(2024-03-05)09h05m\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  EXPECT_EQ(v.mensajes.size(), 1);
}

TEST_F(PanelSesionesTest, PizarraConSuPaginaEImpresion) {
  v.clic("CmdCambio(0)");
  clicFila(sesiones(), 0);
  auto* informe = v.hijo<CuadroImagen>("CmdInforme");
  ASSERT_TRUE(informe->isEnabled());
  EXPECT_EQ(informe->imagen(), "ImgClip1");
  v.clic("CmdInforme");
  auto* pizarra = v.hijo<TableroInforme>("Pizarra");
  ASSERT_TRUE(pizarra->isVisible());
  EXPECT_EQ(pizarra->y(), v.hijo("Lbl(2)")->y());
  EXPECT_EQ(v.hijo<QPushButton>("CmdPagina")->text(), "1/1");
  EXPECT_TRUE(v.hijo("CmdPrinter")->isEnabled());
  EXPECT_EQ(pizarra->informe().LineasDePagina(1),
            (QList<QByteArray>{"", "AV OD 1,0", "OI 0,8", "", "Disparidad de fijaci\xF3n", "Disparidad 2'"}));

  // The drawing: ink in the title's, the header's and each line's band, none elsewhere.
  const QImage& img = pizarra->imagen();
  const double u = Twips::desdePixeles(img.height()) / 68;
  const auto tinta = [&img](double x0, double y0, double y1) {
    for (int y = Twips::aPixeles(y0); y < Twips::aPixeles(y1) && y < img.height(); ++y)
      for (int x = Twips::aPixeles(x0); x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(tinta(3500, u, 2 * u));
  EXPECT_FALSE(tinta(0, 0, u * 0.8)) << "nothing above the title";
  EXPECT_TRUE(tinta(1000, 2 * u, 3.6 * u));
  for (int k : {1, 2, 4, 5}) EXPECT_TRUE(tinta(700, (4 + k) * u, (5 + k) * u)) << k;
  EXPECT_FALSE(tinta(0, 11 * u, 60 * u)) << "the page has six lines";
  // Nothing runs into anything else: the header with its date ends before the column where
  // the title begins, and a row without ink lies between lines 1 and 2, which follow each
  // other.
  const int antesDelTitulo = Twips::aPixeles(3500) - 1;
  for (int y = 0; y < Twips::aPixeles(4 * u); ++y)
    ASSERT_GE(qGray(img.pixel(antesDelTitulo, y)), 128) << "header under the title at row " << y;
  int bandas = 0;
  bool antes = false;
  for (int y = Twips::aPixeles(5 * u); y < Twips::aPixeles(7 * u); ++y) {
    const bool ahora = tinta(700, Twips::desdePixeles(y), Twips::desdePixeles(y + 1));
    if (ahora && !antes) ++bandas;
    antes = ahora;
  }
  EXPECT_EQ(bandas, 2) << "two lines apart on a board of " << img.height() << " pixels";

  // Printed into a file in place of the printer, after the question; the notice follows.
  QTemporaryDir d;
  Impresora::fijaDestinoPdf(d.filePath("p.pdf"));
  v.clic("CmdPrinter");
  Impresora::quitaDestinoPdf();
  EXPECT_EQ(v.mensajes.size(), 1) << "the question";
  EXPECT_TRUE(QFile::exists(d.filePath("p.pdf")));
  EXPECT_TRUE(v.hijo<QLabel>("Lineas(0)")->text().endsWith('1'));

  v.clic("CmdPagina");
  EXPECT_FALSE(pizarra->isVisible());
  EXPECT_EQ(informe->imagen(), "ImgClip0");
  EXPECT_FALSE(v.hijo("CmdPrinter")->isEnabled());
}

}  // namespace
