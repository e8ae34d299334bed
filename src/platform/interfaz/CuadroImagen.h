#pragma once

#include <QString>
#include <QWidget>

// A picture box showing one of the pictures stored with the window, painted stretched to
// its size; a click and the mouse moving over it are signalled.
class CuadroImagen : public QWidget {
  Q_OBJECT

 public:
  explicit CuadroImagen(const QString& imagen, QWidget* padre = nullptr);

  // The picture by its name in the window's store ("Boton", "ImgAyuda0").
  void ponImagen(const QString& imagen);
  const QString& imagen() const { return imagen_; }
  static QString recurso(const QString& imagen);

 signals:
  void pulsado();
  void ratonEncima();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* ev) override;
  void mouseReleaseEvent(QMouseEvent* ev) override;
  void mouseMoveEvent(QMouseEvent* ev) override;

 private:
  QString imagen_;
  bool pulsando_ = false;
};
