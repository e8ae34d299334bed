// Stands in for a program of the suite outside this system (a test program, a viewer or a
// module): it reads the hand-over file Enlace as those programs do and leaves beside
// ZEL_Test a file "Arrancado-<its own name>" with the number of arguments it was given,
// its working folder and the bytes of Enlace, for the test to read. Started as a test
// program for a new run (an ID and the flag "#FALSE#" in Enlace), it also writes the run's
// result file into its test's results folder, named after the ID, today's date and the time.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

namespace {

// The first record of Enlace: the ID, the result name and the flag, all quoted.
QList<QByteArray> primerRegistro(const QByteArray& enlace) {
  QList<QByteArray> items;
  for (QByteArray item : enlace.left(enlace.indexOf('\r')).split(',')) {
    if (item.startsWith('"') && item.endsWith('"') && item.size() >= 2) item = item.mid(1, item.size() - 2);
    items.append(item);
  }
  return items;
}

bool escribeResultado(const QDir& raiz, const QString& programa, const QByteArray& enlace) {
  static const QMap<QString, QString> carpetas = {
      {"ZEL_AVisP", "AV"},      {"ZEL_Estereo", "Estereo"},       {"ZEL_Contraste", "CSF"},
      {"ZEL_Dispar", "Dispar"}, {"ZEL_Vergencias", "Vergencias"}, {"ZEL_Hess", "Hess"},
      {"ZEL_Worth", "Worth"}};
  const QList<QByteArray> r = primerRegistro(enlace);
  if (!carpetas.contains(programa) || r.size() < 3 || r[0].isEmpty() || r[2] != "#FALSE#") return true;
  QDir resultados = raiz;
  if (!resultados.cd("Resultados") && !resultados.cd("Resul")) return false;
  const QDateTime ahora = QDateTime::currentDateTime();
  // The ID is Windows-1252 text: its letters Ñ and ñ are the same codes in Latin-1.
  const QString nombre =
      QString::fromLatin1(r[0]) + '(' + ahora.toString("yyyy-MM-dd") + ')' + ahora.toString("HH'h'mm'm'ss");
  QSaveFile f(resultados.filePath(carpetas[programa] + '/' + nombre));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write("\"ZEL Vision\",\"4.0\",\"2\"\r\n\"" + carpetas[programa].toLatin1() + " " + r[0] +
          "\"\r\n\"Resultado de prueba\"\r\n1,2,3\r\n");
  return f.commit();
}

}  // namespace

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

  // The result first: the test waits for the Arrancado file.
  const bool escrito = escribeResultado(raiz, yo.fileName(), enlace);
  QSaveFile salida(raiz.filePath("Arrancado-" + yo.fileName()));
  if (!salida.open(QIODevice::WriteOnly)) return 1;
  salida.write("argumentos=" + QByteArray::number(argc - 1) + "\n");
  salida.write("carpeta=" + QDir::currentPath().toUtf8() + "\n");
  salida.write(enlace);
  return salida.commit() && escrito ? 0 : 1;
}
