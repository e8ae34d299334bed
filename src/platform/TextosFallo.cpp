#include "platform/TextosFallo.h"

#include <QDir>
#include <array>
#include <cerrno>

#include "platform/Texto1252.h"

namespace TextosFallo {

namespace {

struct Par {
  const char* es;
  const char* en;
};

// Actions, then causes from SinEspacio on, as the language files hold them.
constexpr std::array<Par, kNumTextos> kFijos = {{
    {"No se puede leer el fichero", "Cannot read the file"},
    {"No se puede escribir el fichero", "Cannot write the file"},
    {"No se puede crear la carpeta", "Cannot create the folder"},
    {"No se puede renombrar el fichero", "Cannot rename the file"},
    {"No se puede borrar el fichero", "Cannot delete the file"},
    {"no queda espacio en el disco", "there is no space left on the disk"},
    {"no tiene permiso para hacerlo", "you have no permission to do it"},
    {"es de solo lectura", "it is read-only"},
    {"la carpeta no existe", "the folder does not exist"},
    {"el fichero no existe", "the file does not exist"},
    {"ya existe un fichero con ese nombre", "a file of that name already exists"},
    {"error del sistema", "system error"},
}};

std::array<QString, kNumTextos>& textos() {
  static std::array<QString, kNumTextos> t = [] {
    std::array<QString, kNumTextos> r;
    for (int i = 0; i < kNumTextos; ++i) r[i] = QString::fromUtf8(kFijos[i].es);
    return r;
  }();
  return t;
}

int indiceCausa(CausaFallo c) {
  return static_cast<int>(AccionFichero::Borrar) + static_cast<int>(c) -
         static_cast<int>(CausaFallo::SinEspacio) + 1;
}

}  // namespace

void PonFijos(int nIdioma) { Pon({}, nIdioma); }

void Pon(const QList<QByteArray>& desdeFichero, int nIdioma) {
  for (int i = 0; i < kNumTextos; ++i) {
    const QByteArray t = i < desdeFichero.size() ? desdeFichero[i].trimmed() : QByteArray();
    textos()[i] =
        t.isEmpty() ? QString::fromUtf8(nIdioma == 0 ? kFijos[i].es : kFijos[i].en) : Texto1252::aUnicode(t);
  }
}

CausaFallo CausaDe(int e) {
  switch (e) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return CausaFallo::SinEspacio;
    case EACCES:
    case EPERM:
      return CausaFallo::SinPermiso;
    case EROFS:
      return CausaFallo::SoloLectura;
    case ENOTDIR:
      return CausaFallo::FaltaCarpeta;
    case ENOENT:
      return CausaFallo::FaltaFichero;
    case EEXIST:
    case ENOTEMPTY:
      return CausaFallo::DestinoExiste;
    default:
      return CausaFallo::Otra;
  }
}

QString Mensaje(AccionFichero accion, const QString& ruta, CausaFallo causa) {
  const CausaFallo c = causa == CausaFallo::Ninguna ? CausaFallo::Otra : causa;
  return textos()[static_cast<int>(accion)] + ' ' + QDir::toNativeSeparators(ruta) + QStringLiteral(": ") +
         textos()[indiceCausa(c)];
}

}  // namespace TextosFallo
