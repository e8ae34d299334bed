// A list box tells every row the examiner chooses, by the mouse or the keys, and nothing
// that the program highlights itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "platform/interfaz/ListaElegible.h"

namespace {

// One window per case: a line edit ahead of the list so that Tab moves into it, four rows, and a
// callback that records each row the list reports as chosen.
struct Ventana {
  Ventana() {
    auto* capa = new QVBoxLayout(&w);
    capa->addWidget(antes);
    capa->addWidget(lista);
    lista->addItems({"ana", "bea", "carla", "dora"});
    lista->alElegir = [this](int f) { elegidas << f; };
    w.resize(300, 300);
    w.show();
    // The window must be exposed before the tests can use the row rectangles as mouse positions on
    // a shown viewport.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Focus starts outside the list, so no case begins with the list already focused.
    antes->setFocus();
  }
  QPoint centro(int fila) { return lista->visualItemRect(lista->item(fila)).center(); }
  void clic(int fila) { QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro(fila)); }
  void tecla(Qt::Key k) { QTest::keyClick(lista, k); }
  // A press on one row released on another.
  void arrastra(int de, int a) {
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, centro(de));
    // The move is built by hand so that its buttons mask holds the left button, and the view
    // treats it as a drag while pressed.
    QMouseEvent mueve(QEvent::MouseMove, centro(a), lista->viewport()->mapToGlobal(centro(a)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &mueve);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, centro(a));
  }

  QWidget w;
  QLineEdit* antes = new QLineEdit(&w);
  ListaElegible<QListWidget>* lista = new ListaElegible<QListWidget>(&w);
  QList<int> elegidas;
};

// One scenario: pasos drives the window, elegidas is the exact sequence of reported rows, and
// resaltada is what FilaElegida must give afterwards (-1 for none).
struct Caso {
  const char* nombre;
  std::function<void(Ventana&)> pasos;
  QList<int> elegidas;
  int resaltada;
};

class ListaElegibleCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(ListaElegibleCasos, DiceLoQueElExaminadorElige) {
  Ventana v;
  GetParam().pasos(v);
  // Both lists are converted to std::vector so that a failure prints the rows.
  EXPECT_EQ(std::vector<int>(v.elegidas.cbegin(), v.elegidas.cend()),
            std::vector<int>(GetParam().elegidas.cbegin(), GetParam().elegidas.cend()));
  EXPECT_EQ(v.lista->FilaElegida(), GetParam().resaltada);
}

const Caso kCasos[] = {
    {"a click", [](Ventana& v) { v.clic(1); }, {1}, 1},
    {"a second click on the same row",
     [](Ventana& v) {
       v.clic(1);
       // A second click on the current row is reported again, not dropped as a repeat.
       v.clic(1);
     },
     {1, 1},
     1},
    {"the arrows",
     [](Ventana& v) {
       v.clic(1);
       v.tecla(Qt::Key_Down);
       v.tecla(Qt::Key_Down);
       v.tecla(Qt::Key_Up);
     },
     {1, 2, 3, 2},
     2},
    {"the down arrow on the last row",
     [](Ventana& v) {
       v.clic(3);
       // Down on the last row moves nowhere, so nothing new is reported.
       v.tecla(Qt::Key_Down);
     },
     {3},
     3},
    {"the last row by the End key",
     [](Ventana& v) {
       v.clic(0);
       v.tecla(Qt::Key_End);
     },
     {0, 3},
     3},
    {"a typed letter",
     [](Ventana& v) {
       v.clic(0);
       // Typing "c" jumps to carla, row 2, and that counts as a choice.
       QTest::keyClicks(v.lista, "c");
     },
     {0, 2},
     2},
    {"a press that slips to another row", [](Ventana& v) { v.arrastra(0, 2); }, {0, 2}, 2},
    {"the focus arriving by Tab", [](Ventana& v) { QTest::keyClick(v.antes, Qt::Key_Tab); }, {}, -1},
    {"the space bar after the focus arrived by Tab",
     [](Ventana& v) {
       // Focus arriving by Tab reports nothing on its own; only the space bar afterwards chooses
       // row 0.
       QTest::keyClick(v.antes, Qt::Key_Tab);
       v.tecla(Qt::Key_Space);
     },
     {0},
     0},
    {"a row highlighted by the program",
     [](Ventana& v) {
       v.lista->clear();
       v.lista->addItems({"eva", "fe"});
       // A row set by the program is highlighted (1) but never reported.
       v.lista->setCurrentRow(1);
     },
     {},
     1},
    {"a choice that refills the list",
     [](Ventana& v) {
       // The callback replaces the rows while the choice is being handled; row 2 must still be
       // reported once, and afterwards no row is chosen.
       v.lista->alElegir = [&v](int f) {
         v.elegidas << f;
         v.lista->clear();
         v.lista->addItems({"eva", "fe", "gil", "hugo"});
       };
       v.clic(2);
     },
     {2},
     -1},
};

INSTANTIATE_TEST_SUITE_P(Entradas, ListaElegibleCasos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           std::string n = i.param.nombre;
                           // The cast keeps isalnum defined for bytes above 127.
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
