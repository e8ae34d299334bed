#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <utility>

// A list line of fixed-width fields, for the list's fixed-pitch font. Each field has its
// column; a value too long for its field is written whole, and the fields after it move
// right only as far as they must to stay one blank apart, going back to their own columns
// as soon as the line has room again. Values that fit give the line of plain padding.
class LineaCampos {
 public:
  explicit LineaCampos(QByteArrayView comienzo = {});

  LineaCampos& izquierda(QByteArrayView valor, int ancho);  // value, then blanks
  LineaCampos& derecha(QByteArrayView valor, int ancho);    // blanks, then value

  // The line as built so far.
  QByteArray texto() const& { return linea_.first(largo_); }
  // The same, taking the line's own bytes: the builder is done with.
  QByteArray texto() && {
    linea_.truncate(largo_);
    return std::move(linea_);
  }

 private:
  void coloca(QByteArrayView valor, qsizetype columna);
  // Room for `n` more bytes after the line: where they start.
  char* alarga(qsizetype n);

  // Bytes written straight into a block of room taken ahead; only the first largo_ count.
  QByteArray linea_;
  qsizetype largo_ = 0;
  qsizetype fin_;  // the column where the next field begins
};
