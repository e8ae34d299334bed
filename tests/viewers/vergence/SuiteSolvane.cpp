/*
 * Creates the suite's result and group folders, and turns a FicheroVergencias into file bytes. It
 * lists every item, older or newer form, and datos joins them into comma-separated lines.
 */
#include "SuiteSolvane.h"

SuiteSolvane::SuiteSolvane() {
  creaCarpeta("Resultados/Vergencias");
  escribeTabla("Grupos0", 4, "V");
}

QList<QByteArray> FicheroVergencias::elementos() const {
  QList<QByteArray> e = {"\"ZEL Vision\"", "\"v3.1\"", N};
  for (const QByteArray& l : lineas) e.append('"' + l + '"');
  e += {"\"a\"", "\"b\"", tercero, "\"d\"", "\"e\"", "\"f\""};
  // Of the 28 values the 1st is distancia and the 22nd signo. Multiples of 3 are the quoted "x"
  // and the rest their own index, so i = 4 gives 4 and i = 6 gives "x".
  for (int i = 1; i <= 28; ++i) {
    if (i == 1)
      e.append(distancia);
    else if (i == 22)
      e.append(signo);
    else
      e.append(i % 3 == 0 ? QByteArray("\"x\"") : QByteArray::number(i));
  }
  if (nueva()) {
    e += {"#TRUE#", "#FALSE#"};
    for (int g = 0; g < 4; ++g) {
      e += {"1", "0", "1"};
      e += valores[g];
      e += {"\"t1\"", "\"t2\"", "\"t3\""};
    }
  } else {
    e += valores[0];
    e += valores[1];
  }
  return e;
}

QByteArray FicheroVergencias::datos() const {
  QList<QByteArray> e = elementos();
  // A non-negative cortaEnElemento keeps only that many items, so 0 gives an empty file.
  if (cortaEnElemento >= 0) e = e.mid(0, cortaEnElemento);
  // Seven items a line: line breaks do not matter to the reader.
  QByteArray d;
  for (qsizetype i = 0; i < e.size(); ++i) d += e[i] + ((i % 7 == 6 || i + 1 == e.size()) ? "\r\n" : ",");
  return d;
}
