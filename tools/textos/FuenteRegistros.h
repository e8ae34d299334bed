#pragma once

#include <QByteArray>

#include "platform/Resultado.h"

// The readable source of a small data file that ships with the suite (Comunes, Color0),
// UTF-8, written as the record form itself, one record per line:
//
//   # comment
//   "102","57",#FALSE#,0,""
//
// Items are quoted texts (no double quote inside), numbers (digits, an optional sign and
// decimals with ".") and the truth values #TRUE# and #FALSE#, separated by commas with no
// blank around them. The records are written again through the suite's record writer, so
// the installed file has exactly the form every reader expects: Windows-1252, CR LF.
class FuenteRegistros {
 public:
  Resultado lee(const QByteArray& fuenteUtf8);

  const QByteArray& datos() const { return datos_; }
  int registros() const { return registros_; }

 private:
  QByteArray datos_;
  int registros_ = 0;
};
