#include <QApplication>
#include <QScreen>

#include "platform/fuentes/FuentesSuite.h"
#include "shell/ui/FormVT.h"

int main(int argc, char** argv) {
  FuentesSuite::AdelantaFuentes();
  QApplication app(argc, argv);
  FuentesSuite::CargaFuentes();
  FormVT formulario(QCoreApplication::applicationDirPath());
  if (!formulario.errorFatal().ok()) return 1;
  QObject::connect(
      &formulario, &FormVT::programaTerminado, &app, [](int codigo) { QCoreApplication::exit(codigo); },
      Qt::QueuedConnection);
  // The window fills the screen, also where no window manager maximises it.
  if (const QScreen* s = QGuiApplication::primaryScreen()) formulario.setGeometry(s->availableGeometry());
  formulario.showMaximized();
  return app.exec();
}
