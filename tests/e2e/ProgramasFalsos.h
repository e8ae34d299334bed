#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Espera.h"
#include "SuiteTemporal.h"

// The fixture program installed in the suite under the name of one of its outside programs.
inline void instalaFalso(const SuiteTemporal& s, const QString& relativa) {
  const QString destino = s.ruta(relativa);
  QDir().mkpath(QFileInfo(destino).absolutePath());
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_PROGRAMA_FALSO), destino));
  QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the fixture left after being started under that name, "" when it never ran.
inline QByteArray arrancado(const SuiteTemporal& s, const QString& nombre) {
  const QString r = "Arrancado-" + nombre;
  if (!espera([&] { return s.existe(r); }, 10000)) return {};
  return s.lee(r);
}
