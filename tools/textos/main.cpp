// zel_textos: turns the readable UTF-8 sources under data/ into the files installed in the
// suite's preferences folder.
//
//   zel_textos tabla     FUENTE SALIDA   a language text table (see FuenteTabla.h)
//   zel_textos registros FUENTE SALIDA   a small data file in the record form (FuenteRegistros.h)

#include <QString>
#include <cstdio>
#include <cstring>

#include "FuenteRegistros.h"
#include "FuenteTabla.h"
#include "platform/Ficheros.h"

namespace {

int falla(const QString& mensaje) {
  std::fprintf(stderr, "zel_textos: %s\n", mensaje.toUtf8().constData());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "tabla") != 0 && std::strcmp(argv[1], "registros") != 0))
    return falla(QStringLiteral("uso: zel_textos tabla|registros FUENTE SALIDA"));
  const QString fuente = QString::fromLocal8Bit(argv[2]);
  const QString salida = QString::fromLocal8Bit(argv[3]);

  QByteArray datos;
  if (Resultado r = Ficheros::lee(fuente, datos); !r) return falla(r.mensaje);

  QByteArray bytes;
  if (std::strcmp(argv[1], "tabla") == 0) {
    FuenteTabla t;
    if (Resultado r = t.lee(datos); !r) return falla(fuente + QStringLiteral(": ") + r.mensaje);
    bytes = t.tabla();
  } else {
    FuenteRegistros f;
    if (Resultado r = f.lee(datos); !r) return falla(fuente + QStringLiteral(": ") + r.mensaje);
    bytes = f.datos();
  }
  if (Resultado r = Ficheros::graba(salida, bytes); !r) return falla(r.mensaje);
  return 0;
}
