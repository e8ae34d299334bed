// Patient management follows the chosen patient: sequences of clicks and keys as an
// examiner makes them, and what the lists, the hand-over file Enlace and the printed page
// then hold. No list, reopened result or printed page may belong to another patient than
// the one the screen has chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "GestionPrueba.h"
#include "LectorPdf.h"
#include "platform/impresora/Impresora.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/Twips.h"

namespace {

// One step of a sequence.
struct Paso {
  enum class Que {
    Clic,       // a control clicked
    Escribe,    // a box's text replaced by typing
    Teclea,     // keys typed into a box that holds the focus
    Intro,      // Enter in a box
    Abajo,      // the down arrow in a list or box that takes the focus first
    Arrastra,   // a press on a row of the patient list, released on the next row
    Fila,       // a row of the patient list clicked
    BajoLista,  // a click below the patient list's last row
    Sesion,     // a row of ListaSesiones clicked
    Prueba,     // a row of ListaPruebas clicked
    Imprime,    // the print button clicked, the question answered OK
    Si,         // the next questions answered Yes
  };
  Que que;
  const char* control = "";
  QString texto = {};
  int fila = 0;
};

Paso clic(const char* c) { return {Paso::Que::Clic, c}; }
Paso escribe(const char* c, const char* t) { return {Paso::Que::Escribe, c, QString::fromUtf8(t)}; }
Paso teclea(const char* c, const char* t) { return {Paso::Que::Teclea, c, QString::fromUtf8(t)}; }
Paso intro(const char* c) { return {Paso::Que::Intro, c}; }
Paso abajo(const char* c) { return {Paso::Que::Abajo, c}; }
Paso arrastra(int f) { return {Paso::Que::Arrastra, "", {}, f}; }
Paso fila(int f) { return {Paso::Que::Fila, "", {}, f}; }
Paso bajoLista() { return {Paso::Que::BajoLista}; }
Paso sesion(int f) { return {Paso::Que::Sesion, "", {}, f}; }
Paso prueba(int f) { return {Paso::Que::Prueba, "", {}, f}; }
Paso imprime() { return {Paso::Que::Imprime}; }
Paso si() { return {Paso::Que::Si}; }

QByteArray enlace(const char* id, const char* resultado) {
  return "\"" + QByteArray(id) + "\",\"" + resultado + "\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n";
}

const QString kDisparB2 = QString::fromUtf8("09h05m Disparidad de fijación");
const QString kAVB2 = QStringLiteral("10h40m Agudeza Visual");
const QString kAV = QStringLiteral("Agudeza Visual");
const QString kDispar = QString::fromUtf8("Disparidad de fijación");

// A printed page: the ID in its heading and the report line it must show.
struct Impreso {
  QString id;  // "" when nothing may be printed
  QString linea;
};

struct Caso {
  const char* nombre;
  QList<Paso> pasos;
  QStringList sesiones;
  QStringList pruebas;
  QByteArray enlace;
  QList<Impreso> impresos = {};  // one for each Imprime step
  std::optional<QString> nombreTNombre = {};
  std::optional<QStringList> filasID = {};
  bool menu = false;  // back on the menu, no box over it, the digits reaching it
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// Patients a1, b2 and c3; b2 tested twice on one day, a1 once on another day.
class GestionSiguePaciente : public ::testing::TestWithParam<Caso> {};

TEST_P(GestionSiguePaciente, Secuencia) {
  const Caso& c = GetParam();
  GestionPrueba g({{"b2", "Bea"}, {"a1", "Ana"}, {"c3", "Carla"}}, [](SuiteTemporal& s) {
    s.escribe("Resul/AV/b2(2024-03-05)10h40m", GestionPrueba::cabeza({"AV b2 OD 1,0"}));
    s.escribe("Resul/Dispar/b2(2024-03-05)09h05m", GestionPrueba::cabeza({"Disparidad b2"}));
    s.escribe("Resul/AV/a1(2024-02-01)08h00m", GestionPrueba::cabeza({"AV a1 OD 0,8"}));
  });
  ASSERT_TRUE(g.v.hijo("FrmGestion")->isVisible());
  ASSERT_EQ(g.filasID().size(), 3);
  QTemporaryDir carpeta;
  QList<QString> impresos;
  for (const Paso& p : c.pasos) {
    switch (p.que) {
      case Paso::Que::Clic:
        g.v.clic(QString::fromLatin1(p.control));
        break;
      case Paso::Que::Escribe:
        g.escribe(p.control, p.texto);
        break;
      case Paso::Que::Teclea:
        g.v.teclea(QString::fromLatin1(p.control), p.texto);
        break;
      case Paso::Que::Intro:
        g.v.tecla(QString::fromLatin1(p.control), Qt::Key_Return);
        break;
      case Paso::Que::Abajo:
        g.v.tecla(QString::fromLatin1(p.control), Qt::Key_Down);
        break;
      case Paso::Que::Fila:
        g.eligeFila(p.fila);
        break;
      case Paso::Que::Arrastra:
        g.arrastraFila(p.fila);
        break;
      case Paso::Que::BajoLista:
        g.clicBajoLista();
        break;
      case Paso::Que::Sesion:
        g.clicSesion(p.fila);
        break;
      case Paso::Que::Prueba:
        g.clicPrueba(p.fila);
        break;
      case Paso::Que::Imprime: {
        const QString pdf = carpeta.filePath(QStringLiteral("p%1.pdf").arg(impresos.size()));
        Impresora::fijaDestinoPdf(pdf);
        g.v.clic("CmdPrinter");
        Impresora::quitaDestinoPdf();
        impresos << (QFile::exists(pdf) ? LectorPdf::texto(pdf) : QString());
        break;
      }
      case Paso::Que::Si:
        CuadroMensaje::fijaRespondedor([&g](const QString& t) {
          g.v.mensajes << t;
          return CuadroMensaje::Respuesta::Si;
        });
        break;
    }
  }

  EXPECT_EQ(g.sesiones(), c.sesiones);
  EXPECT_EQ(g.pruebas(), c.pruebas);
  EXPECT_EQ(g.v.lee("Pref/Enlace"), c.enlace);
  ASSERT_EQ(impresos.size(), c.impresos.size());
  for (int i = 0; i < impresos.size(); ++i) {
    const Impreso& e = c.impresos[i];
    if (e.id.isEmpty()) {
      EXPECT_TRUE(impresos[i].isEmpty()) << "page " << i << " printed:\n" << impresos[i].toStdString();
      continue;
    }
    EXPECT_TRUE(impresos[i].contains("ID: " + e.id)) << impresos[i].toStdString();
    EXPECT_TRUE(impresos[i].contains(e.linea)) << impresos[i].toStdString();
    for (const char* otro : {"a1", "b2", "c3"}) {
      if (e.id == QLatin1String(otro)) continue;
      EXPECT_FALSE(impresos[i].contains(QLatin1String(otro)))
          << otro << " on the page of " << e.id.toStdString();
    }
  }
  if (c.nombreTNombre) {
    EXPECT_EQ(g.texto("TNombre"), *c.nombreTNombre);
  }
  if (c.filasID) {
    EXPECT_EQ(g.filasID(), *c.filasID);
  }
  if (c.menu) {
    EXPECT_TRUE(g.v.hijo("FrmMenu")->isVisible());
    EXPECT_FALSE(g.v.hijo("NuevoPaciente")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), g.v.hijo("Entra"));
  }
}

const Caso kCasos[] = {
    {"search by name after a chosen session, sessions view",
     {clic("CmdCambio(0)"), fila(1), sesion(0), escribe("TNombre", "Ana"), intro("TNombre"), prueba(0)},
     {},
     {},
     kEnlaceInicial},
    {"search by name after a chosen test, tests view",
     {fila(1), prueba(1), escribe("TNombre", "Ana"), intro("TNombre"), sesion(0)},
     {},
     {},
     kEnlaceInicial},
    {"search by ID registered once, sessions view",
     {clic("CmdCambio(0)"), escribe("TDNI", "b2"), clic("CmdBusca"), sesion(0), prueba(0)},
     {"2024-03-05"},
     {kDisparB2, kAVB2},
     enlace("b2", "b2(2024-03-05)09h05m")},
    {"search by ID registered once, tests view",
     {escribe("TDNI", "b2"), clic("CmdBusca"), prueba(1), sesion(0)},
     {"2024-03-05"},
     {kAV, kDispar},
     enlace("b2", "b2(2024-03-05)09h05m")},
    {"first click after a search that found nothing",
     {escribe("TDNI", "zz"), clic("CmdBusca"), clic("CmdListaID"), fila(1), prueba(1), sesion(0)},
     {"2024-03-05"},
     {kAV, kDispar},
     enlace("b2", "b2(2024-03-05)09h05m")},
    {"first click after opening the screen with no ID",
     {fila(0), prueba(0), sesion(0)},
     {"2024-02-01"},
     {kAV},
     enlace("a1", "a1(2024-02-01)08h00m")},
    {"first click after a search that found nothing, sessions view",
     {clic("CmdCambio(0)"), escribe("TDNI", "zz"), clic("CmdBusca"), clic("CmdListaID"), fila(1), sesion(0),
      prueba(1)},
     {"2024-03-05"},
     {kDisparB2, kAVB2},
     enlace("b2", "b2(2024-03-05)10h40m")},
    {"print after a search by ID",
     {clic("CmdCambio(0)"), fila(1), sesion(0), clic("CmdInforme"), escribe("TDNI", "a1"), clic("CmdBusca"),
      imprime(), sesion(0), clic("CmdInforme"), imprime()},
     {"2024-02-01"},
     {"08h00m Agudeza Visual"},
     kEnlaceInicial,
     {{}, {"a1", "AV a1 OD 0,8"}}},
    {"print after Enter in the ID box",
     {fila(1), prueba(0), clic("CmdInforme"), escribe("TDNI", "a1"), intro("TDNI"), imprime()},
     {},
     {},
     kEnlaceInicial,
     {{}}},
    {"print after a click below the last patient",
     {clic("CmdCambio(0)"), fila(1), sesion(0), clic("CmdInforme"), bajoLista(), imprime()},
     {"2024-03-05"},
     {},
     kEnlaceInicial,
     {{}}},
    {"print of the chosen session",
     {clic("CmdCambio(0)"), fila(1), sesion(0), clic("CmdInforme"), imprime()},
     {"2024-03-05"},
     {kDisparB2, kAVB2},
     kEnlaceInicial,
     {{"b2", "Disparidad b2"}}},
    {"back to the menu after a delete",
     {fila(1), clic("CmdEditor"), si(), clic("CmdBorra"), clic("CmdVale")},
     {},
     {},
     kEnlaceInicial,
     {},
     {},
     QStringList{"a1        - Ana", "c3        - Carla"},
     true},
    {"back to the menu after a search for an unregistered ID",
     {escribe("TDNI", "zz9"), clic("CmdBusca"), clic("CmdVale")},
     {},
     {},
     kEnlaceInicial,
     {},
     {},
     QStringList{},
     true},
    {"the down arrow in the patient list chooses the next patient",
     {fila(0), abajo("ListaID"), prueba(1), sesion(0)},
     {"2024-03-05"},
     {kAV, kDispar},
     enlace("b2", "b2(2024-03-05)09h05m"),
     {},
     QStringLiteral("Bea")},
    {"the down arrow in the patient list, then a print of the session",
     {clic("CmdCambio(0)"), fila(0), abajo("ListaID"), sesion(0), clic("CmdInforme"), imprime()},
     {"2024-03-05"},
     {kDisparB2, kAVB2},
     kEnlaceInicial,
     {{"b2", "Disparidad b2"}},
     QStringLiteral("Bea")},
    {"the down arrow in the test list lists the next test's dates",
     {fila(1), prueba(0), abajo("ListaPruebas"), sesion(0)},
     {"2024-03-05"},
     {kAV, kDispar},
     enlace("b2", "b2(2024-03-05)09h05m")},
    {"a press on one patient released on the next",
     {clic("CmdCambio(0)"), arrastra(0), sesion(0), prueba(0)},
     {"2024-03-05"},
     {kDisparB2, kAVB2},
     enlace("b2", "b2(2024-03-05)09h05m"),
     {},
     QStringLiteral("Bea")},
    {"menu entry 0 with a typed ID after an unsaved edit of the name",
     {fila(1), escribe("TNombre", "Otro nombre"), clic("CmdVale"), escribe("TDNI2", "a1"), clic("CmdMenu(0)"),
      teclea("Clave(0)", "1234")},
     {},
     {kAV},
     kEnlaceInicial,
     {},
     QStringLiteral("Ana"),
     QStringList{"a1        - Ana"}},
};

INSTANTIATE_TEST_SUITE_P(Secuencias, GestionSiguePaciente, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           QString n = QString::fromLatin1(i.param.nombre);
                           for (QChar& ch : n)
                             if (!ch.isLetterOrNumber()) ch = '_';
                           return n.toStdString();
                         });

}  // namespace

// With the board open on b2's session or on one of its tests, the report and print buttons
// are the controls under their own middles, at every window size from 1024 x 768 up; the
// board keeps the window's right edge where that leaves them free; and the print button
// prints b2's page with the board left open.
TEST(GestionSiguePaciente, PizarraDejaVerLosBotonesDeInformeEImpresion) {
  GestionPrueba g({{"b2", "Bea"}}, [](SuiteTemporal& s) {
    s.escribe("Resul/Dispar/b2(2024-03-05)09h05m", GestionPrueba::cabeza({"Disparidad b2"}));
  });
  struct Tamano {
    int ancho, alto;
    bool mueveSesiones, muevePruebas;  // the board leaves the right edge in that view
  };
  const Tamano tamanos[] = {{1024, 768, true, true}, {1280, 720, true, false}, {1920, 1080, false, false}};
  QTemporaryDir carpeta;
  for (const Tamano& t : tamanos) {
    for (bool porSesiones : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << t.ancho << " x " << t.alto << (porSesiones ? " sessions" : " tests"));
      // Back to the menu, the window at its new size, patient management opened again.
      g.v.clic("CmdVale");
      g.v.f().resize(t.ancho, t.alto);
      ASSERT_TRUE(espera([&] { return g.v.f().size() == QSize(t.ancho, t.alto); }));
      g.v.clic("CmdMenu(0)");
      g.v.teclea("Clave(0)", "1234");
      QWidget* pantalla = g.v.hijo("PantallaGestion");
      ASSERT_TRUE(pantalla->isVisible());
      g.v.clic(porSesiones ? "CmdCambio(0)" : "CmdCambio(1)");
      g.eligeFila(0);
      porSesiones ? g.clicSesion(0) : g.clicPrueba(0);
      g.v.clic("CmdInforme");
      QWidget* pizarra = g.v.hijo("Pizarra");
      ASSERT_TRUE(pizarra->isVisible());
      const bool mueve = porSesiones ? t.mueveSesiones : t.muevePruebas;
      const int derecha = t.ancho - Twips::aPixeles(240);
      EXPECT_EQ(std::abs(pizarra->geometry().right() + 1 - derecha) <= 1, !mueve)
          << pizarra->geometry().right();
      for (const char* nombre : {"CmdInforme", "CmdPrinter"}) {
        QWidget* b = g.v.hijo(nombre);
        const QPoint medio = b->mapTo(pantalla, b->rect().center());
        EXPECT_EQ(pantalla->childAt(medio), b) << nombre << " is covered";
      }
      const QString pdf = carpeta.filePath(QStringLiteral("%1-%2.pdf").arg(t.ancho).arg(porSesiones));
      Impresora::fijaDestinoPdf(pdf);
      g.v.clic("CmdPrinter");
      Impresora::quitaDestinoPdf();
      EXPECT_TRUE(LectorPdf::texto(pdf).contains("ID: b2"));
      EXPECT_TRUE(pizarra->isVisible()) << "printing closed the board";
    }
  }
}
