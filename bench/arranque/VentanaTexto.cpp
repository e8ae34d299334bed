// The fairer floor of the start-up: a window that fills the screen and draws one line of
// text, so that it pays the font set-up and the first text drawing as the menu does.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class VentanaTexto : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Introduzca el ID del paciente"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  VentanaTexto ventana;
  ventana.setObjectName(QStringLiteral("VentanaTexto"));
  if (const QScreen* s = QGuiApplication::primaryScreen()) ventana.setGeometry(s->availableGeometry());
  ventana.showMaximized();
  return app.exec();
}
