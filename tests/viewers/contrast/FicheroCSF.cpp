/*
 * Builds the text of a contrast result file from the fields of FicheroCSF. It also builds a suite
 * whose language files carry the texts the contrast viewer shows. datos writes the head, the text
 * lines, R, one numbered row per sensitivity, and a G1,G2 line. When G1 is not zero, that line is
 * followed by the grid and, for a negative G1, valorFinal; resto always comes last.
 */
#include "FicheroCSF.h"

#include "suite/RegistroTexto.h"

QByteArray FicheroCSF::datos() const {
  QByteArray d = "\"ZEL Vision\",\"v3.1\",\"" + C + "\"\r\n";
  for (const QByteArray& l : lineas) d += '"' + l + "\"\r\n";
  d += R + "\r\n";
  int j = 0;
  for (const QByteArray& s : sensib) d += QByteArray::number(++j) + ",\"f\",0.5," + s + "\r\n";
  d += QByteArray::number(G1) + ',' + QByteArray::number(G2) + "\r\n";
  const int g = std::abs(G1);
  if (G1 != 0) {
    // With the defaults G1 = -2 and G2 = 3 the grid is "100,101", then "\"c0\",\"c1\",\"c2\"",
    // then 2 × 3 = 6 rows, then "17". A negative G2 writes no names and no rows.
    for (int i = 0; i < g; ++i) d += QByteArray::number(100 + i) + (i + 1 < g ? "," : "\r\n");
    for (int i = 0; i < G2; ++i) d += "\"c" + QByteArray::number(i) + '"' + (i + 1 < G2 ? "," : "\r\n");
    for (int i = 0; i < g * std::max(G2, 0); ++i) d += "1,\"x\",-3\r\n";
    if (G1 < 0) d += valorFinal + "\r\n";
  }
  d += resto;
  return d;
}

SuiteMardel::SuiteMardel(int nIdioma, int textosGeneral, int textosIdioma)
    : SuiteVisor(textosGeneral, textosIdioma, nIdioma) {
  creaCarpeta(QStringLiteral("Resultados/CSF"));
  const QString n = QString::number(nIdioma);
  escribeTextos("General" + n, textosGeneral, "G",
                {{120, "Sensibilidad al contraste"}, {287, "Fecha"}, {288, "Hora"}, {298, "Sensibilidad"}});
  escribeTextos("Idioma" + n, textosIdioma, "I", {{64, "Valor final, CSF"}});
}

void SuiteMardel::escribeTextos(const QString& nombre, int cuenta, const QByteArray& prefijo,
                                const QList<std::pair<int, QByteArray>>& textos) const {
  EscritorRegistro e;
  e.entero(cuenta).finRegistro();
  for (int k = 1; k <= cuenta; ++k) {
    QByteArray t = prefijo + QByteArray::number(k);
    // When two pairs give the same index, the later one wins; indices above cuenta are never
    // written.
    for (const auto& [indice, texto] : textos)
      if (indice == k) t = texto;
    e.texto(t).finRegistro();
  }
  escribe("Pref/" + nombre, e.datos());
}
