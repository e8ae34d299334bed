// Every text that an examiner can read on the screens of ZEL_Test stands out from what is
// behind it: for each visible and enabled label, button, option, frame caption, list and
// text box of each screen, the contrast between the colour its text is painted in and the
// colour it is painted on is at least 4.5 to 1 (disabled controls are meant to look faint).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "VentanaPrueba.h"
#include "platform/Numeros.h"

namespace {

double luminancia(const QColor& c) {
  auto canal = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double contraste(const QColor& a, const QColor& b) {
  const double la = luminancia(a), lb = luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a control's text is painted on: its own where it fills its background, else
// that of the nearest control under it that does.
QColor fondoDe(const QWidget* w) {
  for (const QWidget* x = w; x; x = x->parentWidget())
    if (x->autoFillBackground() || x->isWindow()) return x->palette().color(x->backgroundRole());
  return w->palette().color(QPalette::Window);
}

struct Lectura {
  QString texto;
  QColor letra, fondo;
};

// The text of a control and its two colours, or nothing for a control without text.
std::optional<Lectura> lectura(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().trimmed().isEmpty()) return std::nullopt;
    return Lectura{l->text(), l->palette().color(QPalette::WindowText), fondoDe(l)};
  }
  if (auto* e = qobject_cast<const QLineEdit*>(w))
    return Lectura{e->text(), e->palette().color(QPalette::Text), e->palette().color(QPalette::Base)};
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    if (b->text().trimmed().isEmpty()) return std::nullopt;
    return Lectura{b->text(), b->palette().color(QPalette::ButtonText), b->palette().color(QPalette::Button)};
  }
  // Options draw their caption beside the mark, on what is under them.
  if (auto* o = qobject_cast<const QAbstractButton*>(w))
    return Lectura{o->text(), o->palette().color(QPalette::WindowText), fondoDe(o)};
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().trimmed().isEmpty()) return std::nullopt;
    return Lectura{g->title(), g->palette().color(QPalette::WindowText), fondoDe(g)};
  }
  if (auto* lista = qobject_cast<const QListWidget*>(w)) {
    if (lista->count() == 0) return std::nullopt;
    return Lectura{lista->item(0)->text(), lista->palette().color(QPalette::Text),
                   lista->palette().color(QPalette::Base)};
  }
  return std::nullopt;
}

class ContrasteVentanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    v.escribePreferencias();
    v.s.escribe("Binaural/mar.wav", "no es un wav");
    v.arranca();
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  // Every visible text of the window as it is now.
  void revisa(const char* pantalla) {
    int revisados = 0;
    for (QWidget* w : v.f().findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled()) continue;
      const auto l = lectura(w);
      if (!l) continue;
      ++revisados;
      const double c = contraste(l->letra, l->fondo);
      EXPECT_GE(c, 4.5) << pantalla << ": " << w->objectName().toStdString() << " \""
                        << l->texto.toStdString() << "\" " << l->letra.name().toStdString() << " sobre "
                        << l->fondo.name().toStdString();
    }
    EXPECT_GT(revisados, 3) << pantalla;
  }

  VentanaPrueba v;
};

}  // namespace

TEST_F(ContrasteVentanaTest, CadaTextoSeLeeEnCadaPantalla) {
  revisa("menú");
  v.clic("CmdMenu(1)");
  revisa("teclado de la clave");
  v.teclea("Clave(0)", "1234");
  ASSERT_TRUE(v.hijo("FrmPrefe")->isVisible());
  revisa("preferencias");
  v.clic("CmdMetro");
  revisa("preferencias, sonidos");
  v.clic("CmdMetronomo");
  revisa("preferencias, metrónomo en marcha");
  v.clic("CmdMetronomo");
  v.clic("Soni(0)");
  ASSERT_TRUE(v.hijo("FrmDesliza")->isVisible());
  revisa("preferencias, deslizador de un sonido");
  v.clic("CmdBinaural");
  revisa("preferencias, lista binaural");
  v.clic("CmdBinaural");
  v.clic("Label1(0)");
  revisa("preferencias, deslizador del tamaño");
  v.clic("OptColor(1)");
  revisa("preferencias, anaglifo sustractivo");
  v.clic("OptAna(0)");
  revisa("preferencias, anaglifo aditivo");
  v.clic("OptColor(0)");
  v.clic("CmdGuardaPrefe");
  revisa("preferencias, aviso de grabado");
  v.clic("CmdValeP");
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  ASSERT_TRUE(v.hijo("FrmGestion")->isVisible());
  revisa("gestión de pacientes");
}
