#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A suite folder in a temporary place for one test: files are written and read by their
// path relative to the root.
class SuiteTemporal {
 public:
  SuiteTemporal();
  // Removes the folder by the bytes of its names, which Qt cannot do for names that are not
  // UTF-8.
  ~SuiteTemporal();
  QString raiz() const { return dir_.path() + '/'; }
  QString ruta(const QString& relativa) const { return raiz() + relativa; }

  void creaCarpeta(const QString& relativa) const;
  void escribe(const QString& relativa, const QByteArray& datos) const;
  // A file in that folder whose name is exactly those bytes, as a program that writes
  // single-byte names leaves it.
  void escribeConNombre(const QString& carpeta, const QByteArray& nombreSistema,
                        const QByteArray& datos) const;
  QByteArray lee(const QString& relativa) const;
  bool existe(const QString& relativa) const;

 private:
  QTemporaryDir dir_;
};

// Shared test data read in place (the folder given by ZEL_FIXTURES).
QString rutaFixture(const QString& relativa);
