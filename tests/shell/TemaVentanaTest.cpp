#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "VentanaPrueba.h"
#include "window/ColoresTema.h"
#include "window/ui/Colocacion.h"

namespace {

// How many controls of distinct names each row of the theme reaches once every screen is
// built: an array row covers its elements, so a missing element shows as a short count.
// LbM(11) is never shown, Prefe(2) and Prefe(3) hold nothing and are not shown, and no
// control of the PIN pad is called ErrorClave: none of them is built. OptColor has the
// Syntonic option too; each of the two screens has its left panel FrmID.
struct Alcance {
  const char* control;
  int cuantos;
};

const Alcance kAlcances[] = {
    {"LbM", 16},      {"LblP", 36},          {"FrmDesliza", 1},  {"FrmID", 1},         {"Tdoctor1", 1},
    {"Botones1", 1},  {"Botones2", 1},       {"Botones3", 1},    {"FormVT", 1},        {"FrmGestion", 1},
    {"FrmPrefe", 1},  {"Frame4", 1},         {"OptColor", 3},    {"Frame1", 1},        {"OptAna", 2},
    {"Frame8", 1},    {"LblIdioma", 1},      {"Frame5", 1},      {"Label1", 2},        {"LbInches", 1},
    {"FrmNormal", 1}, {"FrmColorNormal", 1}, {"FrmAnaglifo", 1}, {"FrmAnaSuma", 1},    {"FrmColNor", 3},
    {"Prefe", 38},    {"Soni", 5},           {"Label7", 1},      {"Frame6", 6},        {"ErrorClave", 0},
    {"LblClave", 1},  {"FrmSonidos", 1},     {"Label81", 1},     {"Label80", 1},       {"Label84", 1},
    {"Label85", 1},   {"Label82", 1},        {"FrmNuevo", 1},    {"NuevoPaciente", 1}, {"Label8", 2},
    {"Label3(1)", 1}, {"Lbl(0)", 1},         {"ListaID", 1},     {"ListaSesiones", 1}, {"ListaPruebas", 1},
    {"Lbl(1)", 1},    {"Lbl(2)", 1},         {"Label4", 5},      {"Label14", 1},       {"TexMin", 2},
    {"TexMax", 2},
};

QList<QWidget*> controles(QWidget* ventana, const QByteArray& nombre) {
  if (nombre == "FormVT") return {ventana};
  const QString n = QString::fromLatin1(nombre);
  const QRegularExpression elemento(QRegularExpression::escape(n) + R"(\(\d+\))");
  QList<QWidget*> r;
  for (QWidget* w : ventana->findChildren<QWidget*>())
    if (w->objectName() == n || elemento.match(w->objectName()).hasMatch()) r.append(w);
  return r;
}

}  // namespace

// Every control the theme names exists once the screens are built, as many as the theme
// reaches, and shows the theme's background and text colours in the roles it paints with.
TEST(TemaVentana, CadaControlDelTemaTieneSusColores) {
  VentanaPrueba v;
  v.arranca();
  QWidget* ventana = &v.f();
  const Tema::Tabla& tema = v.e().Suite.ColoresTema;
  QList<Tema::Pintura> filas = Tema::AplicaColores();
  filas += Tema::ColoresListas();
  for (const Tema::Pintura& fila : filas) {
    const auto a = std::find_if(std::begin(kAlcances), std::end(kAlcances),
                                [&fila](const Alcance& x) { return fila.control == x.control; });
    ASSERT_NE(a, std::end(kAlcances)) << fila.control.constData() << ": a theme row this test does not know";
    const QList<QWidget*> ws = controles(ventana, fila.control);
    QSet<QString> nombres;
    for (QWidget* w : ws) nombres.insert(w->objectName());
    EXPECT_EQ(nombres.size(), a->cuantos) << fila.control.constData();
    for (QWidget* w : ws) {
      const QPalette& p = w->palette();
      const bool caja = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w);
      if (fila.fondo >= 0) {
        EXPECT_EQ(p.color(caja ? QPalette::Base : QPalette::Window), Colocacion::color(tema[fila.fondo]))
            << w->objectName().toStdString();
      }
      if (fila.texto >= 0) {
        const QPalette::ColorRole papel = caja                                ? QPalette::Text
                                          : qobject_cast<QAbstractButton*>(w) ? QPalette::ButtonText
                                                                              : QPalette::WindowText;
        EXPECT_EQ(p.color(papel), Colocacion::color(tema[fila.texto])) << w->objectName().toStdString();
      }
    }
  }
}
