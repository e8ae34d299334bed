#include <QApplication>
#include <QScreen>

#include "viewers/acuity/FormRuvalo.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ruvalo"));
  FormRuvalo ventana(QCoreApplication::applicationDirPath());
  // Without a window manager a maximised window keeps its own size: it is given the screen.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    ventana.setGeometry(pantalla->availableGeometry());
  ventana.showMaximized();
  return app.exec();
}
