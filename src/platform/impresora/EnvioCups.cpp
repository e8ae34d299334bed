/*
 * Runs lp with the queue, title, optional paper and the file, waits up to a minute, and turns any
 * failure into an ImpresionFallida result whose message names the queue. MotivoLp maps lp's
 * lowercased error text, matched against fixed phrases in order, to a reason plus advice on a line
 * of its own, and falls back to the exit code.
 */
#include "platform/impresora/EnvioCups.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include "platform/Idioma.h"

namespace {

// One minute; past it lp is killed and the printing system reported as not responding.
constexpr int kEsperaLpMs = 60000;

Resultado fallo(const QString& cola, const QString& causa) {
  return Resultado::Error(CodigoError::ImpresionFallida,
                          Idioma::Elige("No se pudo enviar el documento a la impresora \"%1\": %2",
                                        "The document could not be sent to the printer \"%1\": %2")
                              .arg(cola, causa));
}

// E.g. motivo "a" and consejo "B" give "a.\nB".
QString conConsejo(const QString& motivo, const QString& consejo) { return motivo + ".\n" + consejo; }

}  // namespace

QString EnvioCups::buscaLp() { return QStandardPaths::findExecutable(QStringLiteral("lp")); }

Resultado EnvioCups::envia(const QString& programaLp, const QString& cola, const QString& fichero,
                           const QString& titulo, const QString& papel) {
  QStringList argumentos = {QStringLiteral("-d"), cola, QStringLiteral("-t"), titulo};
  // Only with a paper size: "A4" gives -o media=A4; otherwise the queue keeps its own.
  if (!papel.isEmpty()) argumentos << QStringLiteral("-o") << QStringLiteral("media=") + papel;
  // "--" ends the options, so a file name beginning with '-' is still taken as the file.
  argumentos << QStringLiteral("--") << fichero;

  QProcess lp;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  // lp's messages in the C locale are in English, which the phrase matching in MotivoLp relies on.
  entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  lp.setProcessEnvironment(entorno);
  lp.start(programaLp, argumentos);
  if (!lp.waitForStarted())
    return fallo(cola,
                 conConsejo(Idioma::Elige("no se pudo ejecutar el programa de impresión %1",
                                          "the printing program %1 could not be run")
                                .arg(programaLp),
                            Idioma::Elige("Compruebe que el sistema de impresión (CUPS) está instalado.",
                                          "Check that the printing system (CUPS) is installed.")));
  // The process is killed and then waited for, so it has ended before the error is returned.
  if (!lp.waitForFinished(kEsperaLpMs)) {
    lp.kill();
    lp.waitForFinished();
    return fallo(
        cola,
        conConsejo(
            Idioma::Elige("el sistema de impresión no responde", "the printing system does not respond"),
            Idioma::Elige("Vuelva a intentarlo dentro de un momento.", "Try again in a moment.")));
  }
  // A crash or any nonzero exit counts as a refusal; the reason comes from lp's standard error,
  // decoded with the local 8-bit encoding and trimmed.
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
    return fallo(cola, MotivoLp(QString::fromLocal8Bit(lp.readAllStandardError()).trimmed(), lp.exitCode()));
  return Resultado::Bien();
}

QString EnvioCups::MotivoLp(const QString& salida, int codigo) {
  // Lowercased so every phrase check below ignores case.
  const QString t = salida.toLower();
  const QString configura = Idioma::Elige(
      "Compruebe en la configuración de impresoras del sistema que la impresora "
      "está instalada y encendida, y vuelva a intentarlo.",
      "Check in the system's printer settings that the printer is installed "
      "and switched on, and try again.");
  // The first group that matches wins, so a text with both "does not exist" and "server" is
  // reported as a missing printer, not an unresponsive service.
  if (t.contains(QLatin1String("does not exist")) || t.contains(QLatin1String("no default destination")))
    return conConsejo(Idioma::Elige("la impresora no existe en el sistema de impresión, o el servicio de "
                                    "impresión no está en marcha",
                                    "the printer does not exist in the printing system, or the printing "
                                    "service is not running"),
                      configura);
  if (t.contains(QLatin1String("not accepting")) || t.contains(QLatin1String("paused")) ||
      t.contains(QLatin1String("disabled")))
    return conConsejo(Idioma::Elige("la impresora no acepta documentos en este momento",
                                    "the printer does not accept documents at the moment"),
                      configura);
  if (t.contains(QLatin1String("forbidden")) || t.contains(QLatin1String("not authorized")) ||
      t.contains(QLatin1String("permission")))
    return conConsejo(Idioma::Elige("no tiene permiso para imprimir en esa impresora",
                                    "you have no permission to print on that printer"),
                      Idioma::Elige("Pida permiso a quien administre el equipo.",
                                    "Ask whoever administers this computer for permission."));
  // Broad words: "connect" matches any text containing it, such as "unable to connect".
  if (t.contains(QLatin1String("connect")) || t.contains(QLatin1String("not responding")) ||
      t.contains(QLatin1String("server")))
    return conConsejo(
        Idioma::Elige("el servicio de impresión no responde", "the printing service does not respond"),
        configura);
  if (t.contains(QLatin1String("unable to access")))
    return conConsejo(Idioma::Elige("el sistema de impresión no pudo leer el documento preparado",
                                    "the printing system could not read the document prepared"),
                      Idioma::Elige("Vuelva a intentarlo; si sigue fallando, libere espacio en el disco.",
                                    "Try again; if it still fails, free some space on the disk."));
  // Any other text, an empty standard error included, is reported with the exit code, e.g. code 1.
  return conConsejo(Idioma::Elige("el sistema de impresión rechazó el documento (código %1)",
                                  "the printing system refused the document (code %1)")
                        .arg(codigo),
                    configura);
}
