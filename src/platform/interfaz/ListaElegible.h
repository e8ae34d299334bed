#pragma once

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <functional>

// A list box whose Click is every choice of a row by the examiner: a click, also on the row
// already highlighted, or a key or a press that moves the highlight (arrows, page keys, a
// typed letter, the space bar, a press that slips to another row before it is released).
// Without it the highlight could stand on a row whose data the screen does not show. Rows
// highlighted by the program (a refill) are no choice. Vista is QListView or QListWidget.
template <class Vista>
class ListaElegible : public Vista {
 public:
  explicit ListaElegible(QWidget* padre = nullptr) : Vista(padre) {
    QObject::connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
      if (!elegidaEnPulsacion_ && i.row() == FilaElegida()) Elige(i.row());
    });
  }

  // Called with the row the examiner chose.
  std::function<void(int fila)> alElegir;

  // The highlighted row, -1 for none.
  int FilaElegida() const {
    const QItemSelectionModel* s = this->selectionModel();
    const QModelIndexList filas = s ? s->selectedIndexes() : QModelIndexList{};
    return filas.isEmpty() ? -1 : filas.first().row();
  }

 protected:
  void keyPressEvent(QKeyEvent* ev) override {
    PorElExaminador([&] { Vista::keyPressEvent(ev); });
  }
  void mousePressEvent(QMouseEvent* ev) override {
    elegidaEnPulsacion_ = false;
    PorElExaminador([&] { Vista::mousePressEvent(ev); });
  }
  void mouseMoveEvent(QMouseEvent* ev) override {
    PorElExaminador([&] { Vista::mouseMoveEvent(ev); });
  }

 private:
  // The choice is told once the view has handled the input whole: what it sets off may
  // refill this list, which a press still being handled would then highlight a row of.
  template <class F>
  void PorElExaminador(F&& entrada) {
    const int antes = FilaElegida();
    entrada();
    const int despues = FilaElegida();
    if (despues < 0 || despues == antes) return;
    // The press that highlighted a row is its click: its release chooses nothing more.
    elegidaEnPulsacion_ = true;
    Elige(despues);
  }
  void Elige(int fila) {
    if (alElegir) alElegir(fila);
  }

  bool elegidaEnPulsacion_ = false;
};
