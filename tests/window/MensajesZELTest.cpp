#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <functional>

#include "window/MensajesZEL.h"

namespace {

using Cierre = MensajesZEL::Cierre;

// A panel that writes down what reaches it.
struct PanelAnotado : MensajesZEL::Panel {
  QList<QByteArray> anotado;
  void Muestra(const QByteArray& texto, Cierre c) override { anotado << "1:" + texto + cierre(c); }
  void Muestra(const QByteArray& arriba, const QByteArray& abajo, Cierre c) override {
    anotado << "2:" + arriba + "|" + abajo + cierre(c);
  }
  void Oculta() override { anotado << "oculta"; }
  static QByteArray cierre(Cierre c) { return c == Cierre::Reloj ? " reloj" : " llamador"; }
};

}  // namespace

// Each notice reaches the panel with its lines and its way of closing, the panel's own
// timer unless the caller says it closes it.
TEST(MensajesZEL, CadaAvisoLlegaAlPanelConSuCierre) {
  struct Caso {
    const char* nombre;
    std::function<void(MensajesZEL&)> avisa;
    QByteArray esperado;
  };
  const Caso casos[] = {
      {"unaLinea", [](MensajesZEL& m) { m.MuestraMensaje("Guardado"); }, "1:Guardado reloj"},
      {"unaLineaDelLlamador", [](MensajesZEL& m) { m.MuestraMensaje("Clave", Cierre::Llamador); },
       "1:Clave llamador"},
      {"dosLineas", [](MensajesZEL& m) { m.MuestraMensaje("arriba", "abajo"); }, "2:arriba|abajo reloj"},
      {"dosLineasDelLlamador", [](MensajesZEL& m) { m.MuestraMensaje("a", "b", Cierre::Llamador); },
       "2:a|b llamador"},
      {"oculta", [](MensajesZEL& m) { m.OcultaMensaje(); }, "oculta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PanelAnotado panel;
    MensajesZEL m;
    m.PonPanel(&panel);
    c.avisa(m);
    EXPECT_EQ(panel.anotado, QList<QByteArray>{c.esperado});
  }
}

// Before the window gives its panel, and once it has taken it back, a notice goes nowhere.
TEST(MensajesZEL, SinPanelNoLlegaANadie) {
  MensajesZEL m;
  m.MuestraMensaje("antes");
  m.OcultaMensaje();
  PanelAnotado panel;
  m.PonPanel(&panel);
  m.MuestraMensaje("uno", "dos");
  m.PonPanel(nullptr);
  m.MuestraMensaje("después");
  m.OcultaMensaje();
  EXPECT_EQ(panel.anotado, QList<QByteArray>{"2:uno|dos reloj"});
}
