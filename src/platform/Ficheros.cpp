#include "platform/Ficheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Texto1252.h"

namespace Ficheros {

namespace {

Resultado errorDe(CodigoError c, const QString& accion, const QString& ruta, const QString& causa) {
  return Resultado::Error(c, QStringLiteral("%1 %2: %3").arg(accion, QDir::toNativeSeparators(ruta), causa));
}

}  // namespace

QString ruta(const QString& carpeta, const QByteArray& nombre) {
  QString c = carpeta;
  if (!c.endsWith('/')) c += '/';
  return c + Texto1252::aUnicode(nombre);
}

bool existeCarpeta(const QString& r) { return QFileInfo(r).isDir(); }
bool existeFichero(const QString& r) { return QFileInfo(r).isFile(); }

Resultado creaCarpeta(const QString& r) {
  if (QDir().mkpath(r)) return Resultado::Bien();
  return errorDe(CodigoError::CarpetaNoCreada, QStringLiteral("No se pudo crear la carpeta"), r,
                 QStringLiteral("permiso denegado o ruta no válida"));
}

QList<QByteArray> listaNombres(const QString& carpeta) {
  QList<QByteArray> r;
  const QStringList nombres =
      QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
  r.reserve(nombres.size());
  for (const QString& n : nombres) r.append(Texto1252::desdeUnicode(n));
  return r;
}

Resultado renombra(const QString& desde, const QString& hasta) {
  if (QFile::rename(desde, hasta)) return Resultado::Bien();
  return errorDe(CodigoError::EscrituraFallida, QStringLiteral("No se pudo renombrar"), desde,
                 QStringLiteral("el destino existe o no se puede escribir"));
}

Resultado lee(const QString& r, QByteArray& datos) {
  QFile f(r);
  if (!f.exists())
    return errorDe(CodigoError::FicheroNoExiste, QStringLiteral("No se encuentra el fichero"), r,
                   QStringLiteral("no existe"));
  if (!f.open(QIODevice::ReadOnly))
    return errorDe(CodigoError::FicheroIlegible, QStringLiteral("No se puede leer el fichero"), r,
                   f.errorString());
  datos = f.readAll();
  return Resultado::Bien();
}

Resultado graba(const QString& r, const QByteArray& datos) {
  QSaveFile f(r);
  // Unbuffered, so that a write the system cuts short (no space, a size limit) is seen
  // here: through the buffer a short final write went unnoticed and a cut file replaced
  // the old one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return errorDe(CodigoError::EscrituraFallida, QStringLiteral("No se puede escribir el fichero"), r,
                   f.errorString());
  // The write is buffered: a short write at the flush must be caught here, because the commit
  // does not report it and would put a cut file in place of the old one.
  if (f.write(datos) != datos.size() || !f.flush() || f.size() != datos.size()) {
    const QString causa = f.errorString();
    f.cancelWriting();
    return errorDe(CodigoError::EscrituraFallida, QStringLiteral("No se puede escribir el fichero"), r,
                   causa);
  }
  if (!f.commit())
    return errorDe(CodigoError::EscrituraFallida, QStringLiteral("No se puede escribir el fichero"), r,
                   f.errorString());
  return Resultado::Bien();
}

Resultado anade(const QString& r, const QByteArray& datos) {
  QFile f(r);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(datos) != datos.size() || !f.flush())
    return errorDe(CodigoError::EscrituraFallida, QStringLiteral("No se puede añadir al fichero"), r,
                   f.errorString());
  return Resultado::Bien();
}

Resultado borra(const QString& r) {
  if (!QFile::exists(r) || QFile::remove(r)) return Resultado::Bien();
  return errorDe(CodigoError::EscrituraFallida, QStringLiteral("No se pudo borrar"), r,
                 QStringLiteral("el fichero está en uso o protegido"));
}

QString rutaCorta(const QString& ruta) { return QFileInfo(ruta).isFile() ? ruta : QString(); }

}  // namespace Ficheros
