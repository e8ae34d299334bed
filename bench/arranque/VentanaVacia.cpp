// The floor of the start-up: an empty maximised Qt window.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget ventana;
  ventana.setObjectName(QStringLiteral("VentanaVacia"));
  if (const QScreen* s = QGuiApplication::primaryScreen()) ventana.setGeometry(s->availableGeometry());
  ventana.showMaximized();
  return app.exec();
}
