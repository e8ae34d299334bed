#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <functional>

#include "GestionPrueba.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

namespace {

// The patient-management screen, with the mouse moved over its controls as well.
struct Gestion : GestionPrueba {
  using GestionPrueba::GestionPrueba;
  QStringList filas() { return filasID(); }
  void mueve(const char* control, QPoint p) {
    QWidget* w = v.hijo(control);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
};

}  // namespace

TEST(PanelPacientes, ListaTodosYEligeUno) {
  Gestion g({{"b2", "Bea"}, {"ABCDEFGHIJK", "Largo"}, {"a1", "Ana"}});
  ASSERT_TRUE(g.v.hijo("FrmID")->isVisible());
  EXPECT_EQ(g.filas(), (QStringList{"ABCDEFGHI - Largo", "a1        - Ana", "b2        - Bea"}));
  EXPECT_TRUE(g.v.hijo("FrmGestion")->isVisible());
  g.eligeFila(2);
  EXPECT_EQ(g.texto("TDNI"), "b2");
  EXPECT_EQ(g.texto("TNombre"), "Bea");
  EXPECT_EQ(g.v.e().Actual.IDActual(), "b2");
  EXPECT_EQ(g.v.hijo<CuadroImagen>("CmdEditor")->imagen(), "ImgEdit1");
}

TEST(PanelPacientes, BuscaPorIDYPorNombre) {
  Gestion g({{"b2", "Mar\xEDo Gil"}, {"a1", "Ana Mar"}, {"c3", "Luis"}});
  g.v.teclea("TNombre", "mar");
  g.v.tecla("TNombre", Qt::Key_Return);
  EXPECT_EQ(g.filas(), (QStringList{QString::fromUtf8("a1        - Ana Mar"),
                                    QString::fromUtf8("b2        - Marío Gil")}));
  g.escribe("TNombre", QString::fromUtf8("MARÍO GIL"));
  g.v.tecla("TNombre", Qt::Key_Return);
  EXPECT_EQ(g.filas(), QStringList{QString::fromUtf8("b2        - MARÍO GIL")}) << "the name as typed";
  EXPECT_EQ(g.texto("TDNI"), "b2");
  g.escribe("TNombre", "nadie");
  g.v.tecla("TNombre", Qt::Key_Return);
  EXPECT_TRUE(g.filas().isEmpty());

  g.escribe("TDNI", "c 3");
  g.v.tecla("TDNI", Qt::Key_Return);
  EXPECT_EQ(g.filas(), QStringList{"c3        - Luis"});
  EXPECT_EQ(g.texto("TNombre"), "Luis");
  g.v.tecla("TDNI", Qt::Key_Escape);
  EXPECT_EQ(g.texto("TDNI"), "");
  g.v.clic("CmdListaID");
  EXPECT_EQ(g.filas().size(), 3);
}

// Enter with an ID that is not registered opens the new-patient box with that ID and an
// empty name, even after a patient was added before.
TEST(PanelPacientes, IDNuevoAbreLaCajaConElNombreVacio) {
  Gestion g({{"a1", "Ana"}});
  g.v.clic("CmdNuevo");
  g.v.teclea("DNI2", "n1");
  g.v.teclea("Nombre2", "Primero");
  g.v.clic("CmdIncluye");
  g.escribe("TDNI", "n2");
  g.v.tecla("TDNI", Qt::Key_Return);
  ASSERT_TRUE(g.v.hijo("NuevoPaciente")->isVisible());
  EXPECT_EQ(g.texto("DNI2"), "n2");
  EXPECT_EQ(g.texto("Nombre2"), "");
  g.v.teclea("Nombre2", "Segundo");
  EXPECT_TRUE(g.v.hijo("NuevoPaciente")->isVisible()) << "typing the name keeps the box open";
  g.v.clic("CmdIncluye");
  EXPECT_NE(g.enDisco().BuscaID("n2"), 0);
  EXPECT_EQ(g.enDisco().Nombres[g.enDisco().BuscaID("n2")], "Segundo");
}

TEST(PanelPacientes, ActualizaBorraYCambiaID) {
  Gestion g({{"a1", "Ana"}, {"b2", "Bea"}});
  g.v.s.escribe("Resul/AV/b2(2024-03-05)101010", "r");
  g.eligeFila(1);
  g.v.clic("CmdEditor");
  ASSERT_TRUE(g.v.hijo("Botones3")->isVisible());
  g.escribe("TNombre", "Beatriz");
  g.v.clic("CmdActualiza");
  EXPECT_EQ(g.enDisco().Nombres[g.enDisco().BuscaID("b2")], "Beatriz");

  g.eligeFila(1);
  g.v.clic("CmdCambiaID");
  ASSERT_TRUE(g.v.hijo("Cambia")->isVisible());
  EXPECT_EQ(g.v.hijo<QLabel>("ID1")->text(), "b2");
  g.v.teclea("ID2", "a1");
  g.v.clic("CmdCambia");
  EXPECT_TRUE(g.v.hijo("Label82")->isVisible()) << "the warning first";
  EXPECT_TRUE(g.v.s.existe("Resul/AV/b2(2024-03-05)101010"));
  g.escribe("ID2", "c3");
  g.v.clic("CmdCambia");
  EXPECT_FALSE(g.v.hijo("Cambia")->isVisible());
  EXPECT_TRUE(g.v.s.existe("Resul/AV/c3(2024-03-05)101010"));
  EXPECT_EQ(g.filas(), QStringList{"c3        - Beatriz"});

  CuadroMensaje::fijaRespondedor([&](const QString& t) {
    g.v.mensajes << t;
    return CuadroMensaje::Respuesta::Si;
  });
  g.escribe("TDNI", "c3");
  g.v.clic("CmdBorra");
  EXPECT_EQ(g.enDisco().BuscaID("c3"), 0);
  EXPECT_TRUE(g.v.s.existe("Resul/AV/c3(2024-03-05)101010")) << "result files stay";
  EXPECT_EQ(g.filas().size(), 1);
}

TEST(PanelPacientes, PistasYVuelta) {
  Gestion g({{"a1", "Ana"}});
  auto* pista = g.v.hijo<QLabel>("LbM(6)");
  EXPECT_FALSE(pista->isVisible());
  g.mueve("CmdListaID", QPoint(5, 5));
  EXPECT_TRUE(pista->isVisible());
  g.mueve("FrmID", QPoint(5, 400));
  EXPECT_FALSE(pista->isVisible());
  g.v.clic("CmdVale");
  EXPECT_TRUE(g.v.hijo("FrmMenu")->isVisible());
  EXPECT_FALSE(g.v.hijo("FrmID")->isVisible());
}

// Save pressed while it is off (here after a deletion that was not confirmed) saves nothing
// and says why: the ID typed into the box is nobody's, and an ID is changed with Change ID;
// or the registered patient typed has to be chosen first.
TEST(PanelPacientes, GuardarApagadoDiceElMotivo) {
  Gestion g({{"a1", "Ana"}, {"b2", "Bea"}});
  g.eligeFila(1);
  g.v.clic("CmdEditor");
  g.v.clic("CmdBorra");
  ASSERT_FALSE(g.v.hijo("CmdActualiza")->isEnabled());
  const QByteArray antes = g.v.lee("Resul/Pacientes");
  g.v.mensajes.clear();
  g.escribe("TDNI", "b 3");
  g.v.clic("CmdActualiza");
  ASSERT_EQ(g.v.mensajes.size(), 1);
  EXPECT_TRUE(g.v.mensajes[0].contains("b3")) << g.v.mensajes[0].toStdString();
  EXPECT_TRUE(g.v.mensajes[0].contains("Cambia ID")) << g.v.mensajes[0].toStdString();
  g.escribe("TDNI", "a1");
  g.v.clic("CmdActualiza");
  ASSERT_EQ(g.v.mensajes.size(), 2);
  EXPECT_TRUE(g.v.mensajes[1].contains("elija antes el paciente a1")) << g.v.mensajes[1].toStdString();
  EXPECT_EQ(g.v.lee("Resul/Pacientes"), antes) << "nothing saved";
}

// Save with the ID of another registered patient typed into the ID box changes nothing: the
// chosen patient would be gone from the register and two patients would share one ID.
TEST(PanelPacientes, GuardarConElIDDeOtroPacienteNoCambiaNada) {
  Gestion g({{"a1", "Ana"}, {"b2", "Bea"}});
  g.eligeFila(1);
  g.v.clic("CmdEditor");
  ASSERT_TRUE(g.v.hijo("CmdActualiza")->isEnabled());
  const QByteArray antes = g.v.lee("Resul/Pacientes");
  g.v.mensajes.clear();
  g.escribe("TDNI", "a1");
  g.v.clic("CmdActualiza");
  ASSERT_EQ(g.v.mensajes.size(), 1);
  EXPECT_TRUE(g.v.mensajes[0].contains("el ID a1 es de otro paciente")) << g.v.mensajes[0].toStdString();
  EXPECT_EQ(g.v.lee("Resul/Pacientes"), antes);
  EXPECT_NE(g.enDisco().BuscaID("b2"), 0);
}

// Saving, deleting and changing the ID each tell the examiner on the window's message
// panel, in two lines that close themselves a second later.
TEST(PanelPacientes, AvisosEnElPanelDeMensajes) {
  struct Caso {
    const char* nombre;
    int texto;  // the upper line's message; the lower line is the next
    std::function<void(Gestion&)> haz;
  };
  const Caso casos[] = {
      {"actualiza", 6,
       [](Gestion& g) {
         g.escribe("TNombre", "Beatriz");
         g.v.clic("CmdActualiza");
       }},
      {"borra", 10, [](Gestion& g) { g.v.clic("CmdBorra"); }},
      {"cambiaID", 12,
       [](Gestion& g) {
         g.v.clic("CmdCambiaID");
         g.v.teclea("ID2", "c3");
         g.v.clic("CmdCambia");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Gestion g({{"a1", "Ana"}, {"b2", "Bea"}});
    CuadroMensaje::fijaRespondedor([](const QString&) { return CuadroMensaje::Respuesta::Si; });
    g.v.e().Textos.Men[c.texto] = "Arriba \xF1";
    g.v.e().Textos.Men[c.texto + 1] = "Abajo";
    g.eligeFila(1);
    g.v.clic("CmdEditor");
    c.haz(g);
    QWidget* panel = g.v.hijo("Mensaje");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(g.v.hijo<QLabel>("Lineas(0)")->text(), QString::fromUtf8("Arriba ñ"));
    EXPECT_EQ(g.v.hijo<QLabel>("Lineas(2)")->text(), "Abajo");
    EXPECT_FALSE(g.v.hijo("Lineas(1)")->isVisible());
    EXPECT_TRUE(espera([&] { return !panel->isVisible(); }, 2500)) << "closes itself after a second";
  }
}
