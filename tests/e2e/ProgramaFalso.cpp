// Stands in for a program of the suite outside this system (a test program, a viewer or a
// module): it reads the hand-over file Enlace as those programs do and leaves beside
// ZEL_Test a file "Arrancado-<its own name>" with the number of arguments it was given,
// its working folder and the bytes of Enlace, for the test to read.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QFileInfo yo(QCoreApplication::applicationFilePath());
  QDir raiz = yo.absoluteDir();
  // Test programs and viewers live in Programas/Exe, modules beside ZEL_Test.
  if (raiz.dirName() == QLatin1String("Exe")) {
    raiz.cdUp();
    raiz.cdUp();
  }
  QByteArray enlace;
  QFile f(raiz.filePath("Pref/Enlace"));
  if (f.open(QIODevice::ReadOnly)) enlace = f.readAll();

  QSaveFile salida(raiz.filePath("Arrancado-" + yo.fileName()));
  if (!salida.open(QIODevice::WriteOnly)) return 1;
  salida.write("argumentos=" + QByteArray::number(argc - 1) + "\n");
  salida.write("carpeta=" + QDir::currentPath().toUtf8() + "\n");
  salida.write(enlace);
  return salida.commit() ? 0 : 1;
}
