#include "platform/impresora/EnvioCups.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

constexpr int kEsperaLpMs = 60000;

Resultado fallo(const QString& cola, const QString& causa) {
  return Resultado::Error(
      CodigoError::ImpresionFallida,
      QStringLiteral("No se pudo enviar el documento a la impresora \"%1\": %2").arg(cola, causa));
}

}  // namespace

QString EnvioCups::buscaLp() { return QStandardPaths::findExecutable(QStringLiteral("lp")); }

Resultado EnvioCups::envia(const QString& programaLp, const QString& cola, const QString& fichero,
                           const QString& titulo, const QString& papel) {
  QStringList argumentos = {QStringLiteral("-d"), cola, QStringLiteral("-t"), titulo};
  if (!papel.isEmpty()) argumentos << QStringLiteral("-o") << QStringLiteral("media=") + papel;
  argumentos << QStringLiteral("--") << fichero;

  QProcess lp;
  lp.start(programaLp, argumentos);
  if (!lp.waitForStarted()) return fallo(cola, QStringLiteral("no se pudo ejecutar %1").arg(programaLp));
  if (!lp.waitForFinished(kEsperaLpMs)) {
    lp.kill();
    lp.waitForFinished();
    return fallo(cola, QStringLiteral("el sistema de impresión no responde"));
  }
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
    QString causa = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (causa.isEmpty()) causa = QStringLiteral("lp terminó con el código %1").arg(lp.exitCode());
    return fallo(cola, causa);
  }
  return Resultado::Bien();
}
