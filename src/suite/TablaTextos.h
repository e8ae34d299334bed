#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"

// A language text file: a count N, then N quoted texts. ZEL_Test numbers the texts from 0,
// the viewers from 1.
class TablaTextos {
 public:
  // Reads the whole table; a file that holds fewer texts than its count is an error.
  Resultado carga(const QString& ruta);
  Resultado cargaDatos(const QByteArray& datos);

  qsizetype cuenta() const { return textos_.size(); }
  // Text k counted from 0; the entry just past the last is the empty text, further ones
  // do not exist (callers check with cuenta()).
  QByteArray texto(qsizetype k) const { return k >= 0 && k < textos_.size() ? textos_[k] : QByteArray(); }
  const QList<QByteArray>& textos() const { return textos_; }

 private:
  QList<QByteArray> textos_;
};
