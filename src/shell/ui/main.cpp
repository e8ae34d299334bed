/*
 * Starts the application: fonts are prepared before QApplication exists and loaded after it, the
 * main form is built for the available screen area, and the program ends with the exit code the
 * form signals.
 */
#include <QApplication>
#include <QScreen>

#include "platform/fuentes/FuentesSuite.h"
#include "shell/ui/FormVT.h"

int main(int argc, char** argv) {
  FuentesSuite::AdelantaFuentes();
  QApplication app(argc, argv);
  FuentesSuite::CargaFuentes();
  // The window fills the screen, also where no window manager maximises it.
  const QScreen* s = QGuiApplication::primaryScreen();
  // Without a primary screen the form gets 1280×720 at the origin.
  FormVT formulario(QCoreApplication::applicationDirPath(),
                    s ? s->availableGeometry() : QRect(0, 0, 1280, 720));
  // A fatal start-up error ends the program with 1 before the event loop runs.
  if (!formulario.errorFatal().ok()) return 1;
  // The queued connection makes the exit happen from the event loop, after the emitting code has
  // returned.
  QObject::connect(
      &formulario, &FormVT::programaTerminado, &app, [](int codigo) { QCoreApplication::exit(codigo); },
      Qt::QueuedConnection);
  return app.exec();
}
