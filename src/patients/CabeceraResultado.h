#pragma once

#include <QByteArray>
#include <QList>

// The head with which every result file begins, whatever its test: items A and B (not
// used by ZEL_Test), C, the number of text lines, written bare or quoted, then the text
// lines themselves (TextoResultado). The test's data that follow are the viewers' part.
struct CabeceraResultado {
  QByteArray A, B, C;
  // |C| as a whole number (halves to even) when C is numeric by the machine's rules, else 0.
  int N = 0;
  // The text lines, as many as the file holds of the N it announces.
  QList<QByteArray> TextoResultado;
  // False when the file ends (or its record form breaks) before the head and its N lines.
  bool Completa = true;

  static CabeceraResultado Lee(const QByteArray& datos);
  static int NumeroLineas(const QByteArray& C);
};
