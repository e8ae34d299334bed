#include "SuiteTemporal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

SuiteTemporal::SuiteTemporal() {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

void SuiteTemporal::creaCarpeta(const QString& relativa) const { QDir().mkpath(ruta(relativa)); }

void SuiteTemporal::escribe(const QString& relativa, const QByteArray& datos) const {
  const QString r = ruta(relativa);
  QDir().mkpath(QFileInfo(r).absolutePath());
  QFile f(r);
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
    throw std::runtime_error("cannot write test file");
}

QByteArray SuiteTemporal::lee(const QString& relativa) const {
  QFile f(ruta(relativa));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool SuiteTemporal::existe(const QString& relativa) const { return QFileInfo::exists(ruta(relativa)); }

QString rutaFixture(const QString& relativa) {
  return QString::fromLocal8Bit(qgetenv("ZEL_FIXTURES")) + '/' + relativa;
}
