#pragma once

#include <QString>

#include "platform/Resultado.h"

// Hands a finished PDF to a CUPS queue with the system's "lp" command, which reports whether
// the scheduler took the job (Qt's own CUPS engine drops that answer).
class EnvioCups {
 public:
  // Full path of "lp", empty when it is not installed.
  static QString buscaLp();

  // Sends the file as one job of that title, on paper of that size ("A4", "Letter"; empty
  // leaves the queue's own). Waits for lp, at most a minute; the job then prints on its own.
  static Resultado envia(const QString& programaLp, const QString& cola, const QString& fichero,
                         const QString& titulo, const QString& papel);

  // Why lp refused a job, in the language in force, from what lp wrote (lp runs in the C
  // locale, so its words are always the same) and its exit code; what the user can do
  // follows on a line of its own. Its own words are never shown in another language.
  static QString MotivoLp(const QString& salida, int codigo);
};
