/*
 * Runs the ZEL_LEE_LIBRO script under python3 on the workbook and reads its output as JSON; a run
 * over 60 seconds, crashing or failing gives an empty object.
 */
#include "LibroXlrd.h"

#include <QJsonDocument>
#include <QProcess>

QJsonObject leeLibroConXlrd(const QString& ruta) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZEL_LEE_LIBRO), ruta});
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
