#pragma once

#include <QImage>
#include <QWidget>

// One help slide Ayuda(k): a picture at its own size, with its page label drawn into it.
class Diapositiva : public QWidget {
  Q_OBJECT

 public:
  explicit Diapositiva(int indice, QWidget* padre);

  int indice() const { return indice_; }
  // The box takes the picture's size unless told to keep its own (a picture let go).
  void ponImagen(const QImage& imagen, bool tomaTamano = true);
  const QImage& imagen() const { return imagen_; }

 signals:
  void pulsada(int indice, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* ev) override;

 private:
  int indice_;
  QImage imagen_;
};
