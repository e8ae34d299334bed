/*
 * Finds the cups-pdf queue and its output folder from environment variables or defaults, lists the
 * folder's PDFs and polls for a new one whose text holds a marker. Callers take pdfs() before
 * printing and pass it to espera. VariableEntorno sets a variable and, on destruction, restores or
 * removes it.
 */
#include "ColaPdf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

#include "LectorPdf.h"

namespace ColaPdf {

QString carpeta() {
  const QString elegida = qEnvironmentVariable("ZEL_CARPETA_PDF");
  return elegida.isEmpty() ? QStringLiteral("/var/spool/cups-pdf/ZEL") : elegida;
}

QString cola() {
  const QString elegida = qEnvironmentVariable("ZEL_COLA_PDF");
  const QString nombre = elegida.isEmpty() ? QStringLiteral("PDF") : elegida;
  // The queue must be known to Qt, and lpstat -v must succeed within 10 s and show a cups-pdf
  // device; otherwise the result is empty.
  if (QPrinterInfo::printerInfo(nombre).isNull()) return {};
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-v"), nombre});
  if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0) return {};
  if (!lpstat.readAllStandardOutput().contains("cups-pdf:/")) return {};
  return nombre;
}

QSet<QString> pdfs() {
  const QStringList nombres = QDir(carpeta()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
  return QSet<QString>(nombres.begin(), nombres.end());
}

std::optional<std::pair<QString, QString>> espera(const QSet<QString>& previos, const QString& final) {
  const QDeadlineTimer plazo(kEsperaSegundos * 1000);
  // Polls every 250 ms and skips files in previos; a file without final yet is read again next
  // round.
  while (!plazo.hasExpired()) {
    for (const QString& nombre : pdfs()) {
      if (previos.contains(nombre)) continue;
      const QString ruta = QDir(carpeta()).filePath(nombre);
      const QString texto = LectorPdf::texto(ruta);
      if (texto.contains(final)) return std::make_pair(ruta, texto);
    }
    QThread::msleep(250);
  }
  return std::nullopt;
}

}  // namespace ColaPdf

VariableEntorno::VariableEntorno(const char* nombre, const QByteArray& valor)
    : nombre_(nombre), habia_(qEnvironmentVariableIsSet(nombre)), antes_(qgetenv(nombre)) {
  qputenv(nombre_, valor);
}

VariableEntorno::~VariableEntorno() {
  if (habia_)
    qputenv(nombre_, antes_);
  else
    qunsetenv(nombre_);
}
