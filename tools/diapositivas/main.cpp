// Renders a help source into JPEG pictures:
//   GeneraDiapositivas <source> <pictures folder> <output folder> <name>
// With "%1" in the name, one file per slide numbered from 1 (Diapositiva%1.jpg); the
// output folder is then the slides folder, and earlier slides there are removed first so
// that the program counts only these. Without "%1", the source holds one picture.

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "FuenteDiapositivas.h"
#include "PintorDiapositivas.h"

namespace {

int Falla(const QString& mensaje) {
  std::fprintf(stderr, "GeneraDiapositivas: %s\n", qPrintable(mensaje));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5)
    return Falla(QStringLiteral("uso: GeneraDiapositivas <fuente> <imágenes> <salida> <nombre>"));
  const QString &rutaFuente = args[1], &imagenes = args[2], &salida = args[3], &nombre = args[4];

  // The slides are drawn in DejaVu Sans; another font would change every line break.
  const QFontInfo letra{QFont(QStringLiteral("DejaVu Sans"))};
  if (letra.family() != u"DejaVu Sans")
    return Falla(QStringLiteral("falta la letra DejaVu Sans (paquete fonts-dejavu-core)"));

  QFile f(rutaFuente);
  if (!f.open(QIODevice::ReadOnly)) return Falla(QStringLiteral("no se puede leer ") + rutaFuente);
  FuenteDiapositivas fuente;
  if (Resultado r = LeeFuenteDiapositivas(f.readAll(), fuente); !r)
    return Falla(rutaFuente + QStringLiteral(": ") + r.mensaje);

  const bool numeradas = nombre.contains(QStringLiteral("%1"));
  if (!numeradas && fuente.diapositivas.size() != 1)
    return Falla(rutaFuente + QStringLiteral(": una imagen sin número necesita una sola diapositiva"));
  QDir carpeta(salida);
  if (!carpeta.mkpath(QStringLiteral("."))) return Falla(QStringLiteral("no se puede crear ") + salida);
  if (numeradas) {
    for (const QString& viejo : carpeta.entryList({QStringLiteral("Diapo*")}, QDir::Files))
      carpeta.remove(viejo);
  }

  PintorDiapositivas pintor(fuente, imagenes);
  for (int i = 0; i < fuente.diapositivas.size(); ++i) {
    QImage imagen;
    if (Resultado r = pintor.pinta(i, imagen); !r)
      return Falla(rutaFuente + QStringLiteral(": ") + r.mensaje);
    const QString fichero = carpeta.filePath(numeradas ? nombre.arg(i + 1) : nombre);
    if (!imagen.save(fichero, "JPEG", 92)) return Falla(QStringLiteral("no se puede escribir ") + fichero);
  }
  return 0;
}
