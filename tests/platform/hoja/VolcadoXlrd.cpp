/*
 * Runs a Python dump script under /usr/bin/python3 on a workbook file and keeps its JSON output,
 * then looks sheets and cells up in that output by index and position.
 */
#include "VolcadoXlrd.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

QJsonObject VolcadoXlrd::hoja(int indice) const { return datos["hojas"].toArray().at(indice).toObject(); }

QJsonObject VolcadoXlrd::celda(int indice, int fila, int columna) const {
  // Linear scan; the first cell with matching row and column wins.
  for (const auto& c : hoja(indice)["celdas"].toArray()) {
    const QJsonObject o = c.toObject();
    if (o["fila"].toInt() == fila && o["columna"].toInt() == columna) return o;
  }
  return {};
}

VolcadoXlrd vuelcaConXlrd(const QString& fichero) {
  VolcadoXlrd v;
  const QString python = QStringLiteral("/usr/bin/python3");
  if (!QFileInfo(python).isExecutable()) return v;
  QProcess p;
  p.start(python, {QStringLiteral(ZEL_VOLCADO_XLRD), fichero});
  // A timeout counts as available with an error, so the test fails instead of being skipped.
  if (!p.waitForFinished(120000)) {
    v.disponible = true;
    v.error = QStringLiteral("xlrd no terminó");
    return v;
  }
  // Exit code 3 after a normal exit means xlrd is absent: disponible stays false.
  if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 3) return v;
  v.disponible = true;
  if (p.exitCode() != 0) {
    v.error = QString::fromUtf8(p.readAllStandardError());
    return v;
  }
  QJsonParseError e;
  v.datos = QJsonDocument::fromJson(p.readAllStandardOutput(), &e).object();
  // Unparseable output leaves datos empty and sets error.
  if (e.error != QJsonParseError::NoError) v.error = e.errorString();
  return v;
}
