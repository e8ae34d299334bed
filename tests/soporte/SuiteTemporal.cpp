/*
 * Gives each test its own suite folder under a QTemporaryDir, and every path is that root plus the
 * relative path. Writes create any missing parent folders and throw on any failure, while a read
 * of a file that cannot be opened gives empty bytes. The destructor walks the tree itself, so
 * files named by raw bytes through escribeConNombre are removed as well.
 */
#include "SuiteTemporal.h"

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

SuiteTemporal::SuiteTemporal() {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

SuiteTemporal::~SuiteTemporal() {
  // FTW_DEPTH visits each entry after its contents, so remove() reaches a folder only once it is
  // empty. FTW_PHYS removes a symbolic link itself instead of following it. Returning 0 keeps the
  // walk going past an entry that cannot be removed.
  const auto quita = [](const char* ruta, const struct stat*, int, struct FTW*) {
    ::remove(ruta);
    return 0;
  };
  ::nftw(QFile::encodeName(dir_.path()).constData(), quita, 16, FTW_DEPTH | FTW_PHYS);
}

void SuiteTemporal::creaCarpeta(const QString& relativa) const { QDir().mkpath(ruta(relativa)); }

void SuiteTemporal::escribe(const QString& relativa, const QByteArray& datos) const {
  const QString r = ruta(relativa);
  QDir().mkpath(QFileInfo(r).absolutePath());
  QFile f(r);
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
    throw std::runtime_error("cannot write test file");
}

void SuiteTemporal::escribeConNombre(const QString& carpeta, const QByteArray& nombreSistema,
                                     const QByteArray& datos) const {
  creaCarpeta(carpeta);
  // Only the folder goes through QFile::encodeName; the name bytes are appended as they are, so
  // open() sees exactly the bytes the test gave.
  const QByteArray camino = QFile::encodeName(ruta(carpeta)) + '/' + nombreSistema;
  const int fd = ::open(camino.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create test file");
  // A short write counts as a failure, and the descriptor is closed before either throw.
  const bool bien = ::write(fd, datos.constData(), datos.size()) == datos.size();
  ::close(fd);
  if (!bien) throw std::runtime_error("cannot write test file");
}

QByteArray SuiteTemporal::lee(const QString& relativa) const {
  QFile f(ruta(relativa));
  // A missing file and an empty one both read as empty bytes here.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool SuiteTemporal::existe(const QString& relativa) const { return QFileInfo::exists(ruta(relativa)); }

QString rutaFixture(const QString& relativa) {
  // There is no check that the variable is set; main gives ZEL_FIXTURES a default before any test
  // runs.
  return QString::fromLocal8Bit(qgetenv("ZEL_FIXTURES")) + '/' + relativa;
}
