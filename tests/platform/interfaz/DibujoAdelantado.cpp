// A program that ends while a picture it asked for ahead is still being drawn: it must end
// cleanly, as ZEL_Test does when it is left before the menu has painted.
#include <QApplication>

#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/ImagenSvg.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Large enough to be still under way when main returns.
  ImagenSvg::Adelanta(CuadroImagen::recurso(QStringLiteral("Escudo")), QSize(3000, 3000), 1.0);
  return 0;
}
