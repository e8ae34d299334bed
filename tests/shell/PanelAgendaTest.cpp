#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "PruebaFechaFija.h"
#include "VentanaPrueba.h"
#include "platform/interfaz/Twips.h"
#include "shell/Calendario.h"
#include "shell/ui/PanelAgenda.h"

namespace {

// The window started on a day of the test's choosing, at a given time.
class Agenda : public PruebaFechaFija {
 protected:
  void arranca(const QDate& dia, const QTime& hora = QTime(9, 5)) {
    Reloj::fija(QDateTime(dia, hora));
    v.arranca();
  }
  PanelAgenda* agenda() { return v.hijo<PanelAgenda>("Agenda"); }
  QLabel* dia(int d) { return v.hijo<QLabel>(QStringLiteral("Dias(%1)").arg(d)); }
  QColor texto(int d) { return dia(d)->palette().color(QPalette::WindowText); }
  QColor fondo(int d) { return dia(d)->palette().color(QPalette::Window); }
  QString mes() { return v.hijo<QLabel>("LblMes")->text(); }

  VentanaPrueba v;
};

const QColor kRojo(255, 0, 0), kNegro(0, 0, 0), kBlanco(255, 255, 255), kAzul(0, 0, 255),
    kAmarillo(255, 255, 0);

}  // namespace

TEST_F(Agenda, AbreBajoLaFechaEnElMesDeHoy) {
  arranca(QDate(2024, 12, 16));
  EXPECT_FALSE(agenda()->isVisible());
  v.clic("TFecha");
  ASSERT_TRUE(agenda()->isVisible());
  // Centred under the date box of the 1280 x 720 layout (15495, 1719, 1935 x 615).
  EXPECT_EQ(agenda()->geometry(), Twips::rectangulo(15495 - 1200, 1719 + 1.2 * 615, 4335, 4575));
  EXPECT_EQ(v.hijo<QLabel>("LblHora")->text(), "09h05m");
  EXPECT_EQ(mes(), "Diciembre 2024");
  // A Monday-first week: 1 December 2024, a Sunday, in the last column; six rows.
  EXPECT_EQ(dia(1)->pos(), Twips::rectangulo(480 * 6, 360, 0, 0).topLeft());
  EXPECT_EQ(dia(31)->pos(), Twips::rectangulo(480, 360 * 6, 0, 0).topLeft());
  EXPECT_EQ(v.hijo("MesP")->height(), Twips::aPixeles(2700));
  EXPECT_EQ(texto(16), kAzul);
  EXPECT_EQ(fondo(16), kAmarillo);
  for (int d : {1, 8, 15, 22, 29, 25}) EXPECT_EQ(texto(d), kRojo) << d;
  for (int d : {2, 17, 24, 31}) {
    EXPECT_EQ(texto(d), kNegro) << d;
    EXPECT_EQ(fondo(d), kBlanco) << d;
  }
  EXPECT_EQ(v.hijo<QLabel>("LblS(0)")->text(), "Lun");
  EXPECT_EQ(v.hijo<QLabel>("LblS(6)")->text(), "Dom");
  EXPECT_EQ(dia(16)->font().family(), "Arial");
  EXPECT_DOUBLE_EQ(dia(16)->font().pointSizeF(), 12);
  EXPECT_DOUBLE_EQ(v.hijo<QLabel>("LblS(0)")->font().pointSizeF(), 9.75);
  EXPECT_DOUBLE_EQ(v.hijo<QLabel>("LblMes")->font().pointSizeF(), 14.25);
  EXPECT_TRUE(v.hijo<QLabel>("LblMes")->font().bold());
  v.clic("TFecha");
  EXPECT_FALSE(agenda()->isVisible()) << "a second click on the date closes it";
}

TEST_F(Agenda, BotonesDelMesYVueltaAHoy) {
  arranca(QDate(2025, 12, 25));
  v.clic("TFecha");
  EXPECT_EQ(mes(), "Diciembre 2025");
  EXPECT_EQ(texto(25), kRojo) << "Christmas today: red on yellow";
  EXPECT_EQ(fondo(25), kAmarillo);
  v.clic("CmdMesMas");
  ASSERT_TRUE(agenda()->isVisible()) << "the month buttons do not close it";
  EXPECT_EQ(mes(), "Enero 2026");
  EXPECT_EQ(texto(1), kRojo);
  EXPECT_EQ(fondo(25), kBlanco) << "today is not in January";
  EXPECT_EQ(texto(25), kRojo) << "25 January 2026 is a Sunday";
  v.clic("CmdMesMenos");
  v.clic("CmdMesMenos");
  EXPECT_EQ(mes(), "Noviembre 2025");
  EXPECT_FALSE(dia(31)->isVisible());
  EXPECT_TRUE(dia(30)->isVisible());
  // Closed and opened again, it is back at today's month.
  v.clic("TFecha");
  v.clic("TFecha");
  EXPECT_EQ(mes(), "Diciembre 2025");
}

TEST_F(Agenda, ViernesSantoEnRojo) {
  arranca(QDate(2026, 3, 10));
  v.clic("TFecha");
  v.clic("CmdMesMas");
  EXPECT_EQ(mes(), "Abril 2026");
  EXPECT_EQ(texto(3), kRojo);
  EXPECT_EQ(texto(2), kNegro);
  EXPECT_EQ(texto(5), kRojo) << "Easter Sunday is a Sunday";
}

TEST_F(Agenda, LosClicsQueLaCierran) {
  arranca(QDate(2024, 3, 5));
  for (const char* parte : {"Agenda", "FrmCalendar", "LblMes", "MesP", "Dias(5)", "Dias(20)"}) {
    v.clic("TFecha");
    ASSERT_TRUE(agenda()->isVisible()) << parte;
    QWidget* w = v.hijo(parte);
    // A corner of the part that no child covers.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                      QString(parte) == "MesP" ? QPoint(w->width() - 2, w->height() - 2) : QPoint(2, 2));
    EXPECT_FALSE(agenda()->isVisible()) << parte;
    if (agenda()->isVisible()) v.clic("TFecha");
  }
  // The time and the weekday headings are not among them.
  v.clic("TFecha");
  v.clic("LblHora");
  v.clic("LblS(3)");
  EXPECT_TRUE(agenda()->isVisible());
  // A click on the free area of the menu closes it, and the digit keys reach the menu.
  QTest::mouseClick(v.hijo("FrmMenu"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 700));
  EXPECT_FALSE(agenda()->isVisible());
  EXPECT_TRUE(v.hijo("Entra")->hasFocus());
}

TEST_F(Agenda, SemanaDesdeElDomingoTrasCambiarDeIdioma) {
  arranca(QDate(2024, 12, 16));
  v.clic("TFecha");
  v.clic("CmdMesMas");
  EXPECT_EQ(mes(), "Enero 2025");
  v.e().Preferencias.Valores.NIdioma = 1;  // no General1 installed: the English built-in texts
  v.f().AplicaIdioma();
  // Redrawn at once in the shown month: a Sunday-first week with the English names.
  EXPECT_TRUE(agenda()->SemanaDomingo);
  EXPECT_EQ(mes(), "January 2025");
  EXPECT_EQ(v.hijo<QLabel>("LblS(0)")->text(), "Sun");
  // 1 January 2025, a Wednesday, in the fourth column; the Sundays in the first.
  EXPECT_EQ(dia(1)->pos(), Twips::rectangulo(480 * 3, 360, 0, 0).topLeft());
  EXPECT_EQ(dia(5)->pos(), Twips::rectangulo(0, 720, 0, 0).topLeft());
  EXPECT_EQ(texto(5), kRojo);
  EXPECT_EQ(texto(4), kNegro);
  v.clic("CmdMesMenos");
  EXPECT_EQ(mes(), "December 2024");
  EXPECT_EQ(v.hijo("MesP")->height(), Twips::aPixeles(2300)) << "five rows from Sunday";
}

TEST_F(Agenda, CerradaAlDejarElMenu) {
  arranca(QDate(2024, 3, 5));
  v.clic("TFecha");
  ASSERT_TRUE(agenda()->isVisible());
  v.clic("CmdMenu(0)");  // the PIN pad of patient management
  ASSERT_TRUE(v.hijo("FrmClave")->isVisible());
  v.teclea("Clave(0)", "1");
  v.teclea("Clave(1)", "2");
  v.teclea("Clave(2)", "3");
  v.teclea("Clave(3)", "4");
  ASSERT_TRUE(v.hijo("FrmGestion")->isVisible());
  EXPECT_FALSE(agenda()->isVisible());
}
