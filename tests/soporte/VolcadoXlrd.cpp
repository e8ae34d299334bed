/*
 * Runs the helper script under /usr/bin/python3 on a workbook, takes the JSON it prints, and
 * reshapes the first sheet into the flat form that LibroXlrd reads by cell address. vuelcaConXlrd
 * has three outcomes. Without xlrd it records a test failure and leaves disponible false. When
 * xlrd cannot read the file, disponible is true and error holds the message. Otherwise datos holds
 * the parsed object. leeLibroConXlrd turns either failure into an empty object.
 */
#include "VolcadoXlrd.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>

// An index past the last sheet gives an undefined value and so an empty object.
QJsonObject VolcadoXlrd::hoja(int indice) const { return datos["hojas"].toArray().at(indice).toObject(); }

QJsonObject VolcadoXlrd::celda(int indice, int fila, int columna) const {
  for (const auto& c : hoja(indice)["celdas"].toArray()) {
    const QJsonObject o = c.toObject();
    if (o["fila"].toInt() == fila && o["columna"].toInt() == columna) return o;
  }
  return {};
}

VolcadoXlrd vuelcaConXlrd(const QString& fichero) {
  VolcadoXlrd v;
  const QString python = QStringLiteral("/usr/bin/python3");
  QProcess p;
  // When the interpreter is missing, the process is never started, and the check below
  // short-circuits before reading its exit status.
  if (QFileInfo(python).isExecutable()) {
    p.start(python, {QStringLiteral(ZEL_VOLCADO_XLRD), fichero});
    // A run that does not finish within 120 s counts as xlrd being present with an error, so the
    // test fails on that message.
    if (!p.waitForFinished(120000)) {
      v.disponible = true;
      v.error = QStringLiteral("xlrd no terminó");
      return v;
    }
  }
  // Exit code 3 from the script is taken to mean that the xlrd module is missing.
  if (!QFileInfo(python).isExecutable() || (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 3)) {
    ADD_FAILURE() << "/usr/bin/python3 no tiene el módulo xlrd (python3-xlrd, que instala "
                     "scripts/prepara-sistema.sh): no se puede comprobar el libro";
    return v;
  }
  v.disponible = true;
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    v.error = QString::fromUtf8(p.readAllStandardError());
    return v;
  }
  QJsonParseError e;
  v.datos = QJsonDocument::fromJson(p.readAllStandardOutput(), &e).object();
  if (e.error != QJsonParseError::NoError) v.error = e.errorString();
  return v;
}

namespace {

// Columns past 26 all become "?", so such cells in one row share the key "?N" and the last one
// read is kept.
QString letra(int columna) {  // from 1
  return columna <= 26 ? QString(QLatin1Char(char('A' + columna - 1))) : QStringLiteral("?");
}

}  // namespace

QJsonObject leeLibroConXlrd(const QString& ruta) {
  const VolcadoXlrd v = vuelcaConXlrd(ruta);
  if (!v.disponible || !v.error.isEmpty()) return {};
  QJsonArray nombres;
  for (const auto& h : v.datos["hojas"].toArray()) nombres.append(h.toObject()["nombre"]);
  const QJsonObject hoja = v.hoja(0);
  QJsonObject celdas;
  for (const auto& c : hoja["celdas"].toArray()) {
    const QJsonObject o = c.toObject();
    // Column 2, row 3 gives the key "B3"; a font height of 240 gives 12 points.
    celdas[letra(o["columna"].toInt()) + QString::number(o["fila"].toInt())] = QJsonObject{
        {"valor", o["valor"]},
        {"tipo", o["tipo"]},
        {"negrita", o["bitNegrita"].toInt() != 0},
        {"puntos", o["alto"].toDouble() / 20.0},
        {"horizontal", o["horizontal"]},
        {"vertical", o["vertical"]},
        {"ajuste", o["ajuste"].toInt() != 0},
        {"formato", o["formato"]},
    };
  }
  QJsonObject anchos;
  const QJsonObject crudos = hoja["anchos"].toObject();
  for (auto a = crudos.begin(); a != crudos.end(); ++a) {
    // Width keys count columns from 0 and widths come in 256ths of a character: key "0" with 2560
    // becomes "A" at 10.
    const int columna = a.key().toInt() + 1;
    if (columna <= 26) anchos[letra(columna)] = a.value().toDouble() / 256.0;
  }
  return QJsonObject{
      {"hojas", nombres}, {"filas", hoja["filas"]}, {"columnas", hoja["columnas"]},
      {"celdas", celdas}, {"anchos", anchos},       {"combinadas", hoja["combinadas"]},
  };
}

namespace LibroXlrd {

QJsonObject celda(const QJsonObject& libro, const QString& direccion) {
  return libro["celdas"].toObject()[direccion].toObject();
}

QJsonValue valor(const QJsonObject& libro, const QString& direccion) {
  return celda(libro, direccion)["valor"];
}

QString texto(const QJsonObject& libro, const QString& direccion) {
  return valor(libro, direccion).toString();
}

int ultimaFila(const QJsonObject& libro) {
  int ultima = 0;
  const QJsonObject celdas = libro["celdas"].toObject();
  // Keys have a single letter, so mid(1) is the row ("A12" gives 12). A number, zero included,
  // converts to a non-empty string and counts, while a missing value does not.
  for (auto c = celdas.begin(); c != celdas.end(); ++c)
    if (c.key().startsWith('A') && !c.value().toObject()["valor"].toVariant().toString().isEmpty())
      ultima = std::max(ultima, c.key().mid(1).toInt());
  return ultima;
}

}  // namespace LibroXlrd
