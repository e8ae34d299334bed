// The sessions panel and the report board on the patient-management screen, driven
// through the current patient as the patient list announces it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "VentanaPrueba.h"
#include "platform/impresora/Impresora.h"
#include "platform/interfaz/Twips.h"
#include "shell/ui/CuadroImagen.h"
#include "shell/ui/TableroInforme.h"

namespace {

QByteArray cabeza(const QList<QByteArray>& lineas) {
  QByteArray d = "\"A\",\"B\"," + QByteArray::number(lineas.size()) + "\r\n";
  for (const QByteArray& l : lineas) d += '"' + l + "\"\r\n";
  return d + "1,2,3\r\n";
}

QStringList filas(QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}

void clicFila(QListWidget* l, int fila) {
  l->setCurrentRow(fila);
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
}

// Patient "ab1" with results in two folders on two dates, on the open management screen.
class PanelSesionesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    v.arranca();
    const QString r = v.e().Suite.Carpetas.RutaResultados.mid(v.s.raiz().size());
    v.s.escribe(r + "AV/ab1(2024-03-05)10h40m", cabeza({"AV OD 1,0", "", "OI 0,8"}));
    v.s.escribe(r + "Dispar/ab1(2024-03-05)09h05m", cabeza({"", "Disparidad 2'"}));
    v.s.escribe(r + "Dispar/ab1(05-03-2023)08h00m", cabeza({"antigua"}));
    v.s.escribe(r + "Dispar/ab12(2024-03-06)08h00m", cabeza({"otro"}));
    v.clic("CmdMenu(0)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("FrmGestion")->isVisible());
    PacienteYDoctor& a = v.e().Actual;
    a.IDActual = "ab1";
    a.PacienteExiste = true;
    a.AnunciaPaciente();
  }
  QListWidget* sesiones() { return v.hijo<QListWidget>("ListaSesiones"); }
  QListWidget* pruebas() { return v.hijo<QListWidget>("ListaPruebas"); }
  VentanaPrueba v;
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
