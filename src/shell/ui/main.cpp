#include <QApplication>

#include "FormVT.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FormVT formulario(QCoreApplication::applicationDirPath());
  if (!formulario.errorFatal().ok()) return 1;
  formulario.showMaximized();
  return app.exec();
}
