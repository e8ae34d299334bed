#pragma once

#include <QByteArray>
#include <QList>

#include "platform/Resultado.h"

// The readable source of a language text table (Idiomas, General<n>, Idioma<n>,
// Grupos<n>), UTF-8, one text per line:
//
//   # comment
//   @indices 0-309          the numbering of the table: first index 0 or 1, last index
//   17<TAB>text             the text of index 17, as it stands up to the end of the line
//   18<TAB>" text "         between quotes: a text with blanks at its ends
//   19-30<TAB>""            an index range, only for empty texts
//
// Every index of the range must be given exactly once. A text may not hold a double quote
// (the table could not be read back) nor a character that Windows-1252 cannot hold.
class FuenteTabla {
 public:
  Resultado lee(const QByteArray& fuenteUtf8);

  int primerIndice() const { return primero_; }
  // Windows-1252 texts in index order.
  const QList<QByteArray>& textos() const { return textos_; }

  // The table as installed: the count, then one quoted text per record, CR LF.
  QByteArray tabla() const;

 private:
  int primero_ = 0;
  QList<QByteArray> textos_;
};
