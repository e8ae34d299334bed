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
};
