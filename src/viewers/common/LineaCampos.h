#pragma once

#include <QByteArray>

// A list line of fixed-width fields, for the list's fixed-pitch font. Each field has its
// column; a value too long for its field is written whole, and the fields after it move
// right only as far as they must to stay one blank apart, going back to their own columns
// as soon as the line has room again. Values that fit give the line of plain padding.
class LineaCampos {
 public:
  explicit LineaCampos(const QByteArray& comienzo = {});

  LineaCampos& izquierda(const QByteArray& valor, int ancho);  // value, then blanks
  LineaCampos& derecha(const QByteArray& valor, int ancho);    // blanks, then value

  const QByteArray& texto() const { return linea_; }

 private:
  void coloca(const QByteArray& valor, qsizetype columna);

  QByteArray linea_;
  qsizetype fin_;  // the column where the next field begins
};
