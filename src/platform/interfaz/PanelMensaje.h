#pragma once

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QString>
#include <array>

class QLabel;
class QTimer;

// The message panel `Mensaje`: a field `Mensajito` holding three lines `Lineas`(0 to 2). A
// one-line notice uses the middle line alone, a two-line notice the outer two. Showing
// repaints at once, since the work that often follows handles no events. A notice closed
// by the panel's own timer goes one second after it was shown.
class PanelMensaje : public QFrame {
  Q_OBJECT

 public:
  // How a program's panel looks, in twips inside the panel and its field. The defaults
  // are ZEL_Test's.
  struct Aspecto {
    double margen = 240;  // from the panel's edge to the field
    double anchoCampo = 4335;
    double altoCampo = 1335;
    double izquierdaLineas = 120;  // the lines inside the field, the line width what is left
    double arribaLineas = 240;
    double pasoLineas = 240;
    double altoLineas = 375;
    QColor fondo;       // invalid: the palette's button colour
    QColor fondoCampo;  // invalid: the palette's base colour
    QColor texto = QColor(0, 0, 192);
    QColor borde;  // invalid: a raised panel; otherwise a line of this colour
    bool cierraConClic = true;
    QString nombreLineas = QStringLiteral("Lineas(%1)");  // object names, from the index
  };

  // Who closes the notice: the panel's own one-second timer, or the caller.
  enum class Cierre { Reloj, Llamador };

  explicit PanelMensaje(QWidget* padre);  // ZEL_Test's look
  PanelMensaje(QWidget* padre, const Aspecto& aspecto);

  // One line, on the middle line.
  void MuestraMensaje(const QByteArray& texto1252, Cierre cierre = Cierre::Reloj);
  // Two lines, on the upper and the lower line.
  void MuestraMensaje(const QByteArray& arriba1252, const QByteArray& abajo1252,
                      Cierre cierre = Cierre::Reloj);
  // Hidden at once, and the window beneath repainted.
  void oculta();
  // Centred on the screen of the window, in the window's coordinates.
  void centra(const QRect& pantalla);

 signals:
  // The one-second tick, after it has hidden the panel.
  void relojCumplido();

 protected:
  void mousePressEvent(QMouseEvent* ev) override;

 private:
  void muestra(Cierre cierre);

  bool cierraConClic_;
  std::array<QLabel*, 3> Lineas{};
  QTimer* mensajero = nullptr;
};
