/*
 * Splits a UTF-8 source into numbered meaningful lines and builds the line-tagged error messages
 * shared by both source readers.
 */
#include "LineasFuente.h"

#include <QStringDecoder>

Resultado ErrorEnLinea(int numero, const QString& motivo) {
  return Resultado::Error(CodigoError::FormatoIncorrecto,
                          QStringLiteral("línea %1: %2").arg(numero).arg(motivo));
}

Resultado LeeLineasFuente(const QByteArray& utf8, QList<LineaFuente>& lineas) {
  lineas.clear();
  // Stateless keeps no partial sequence between calls, so a multi-byte character cut at a line end
  // is an error.
  QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // Line numbers count every physical line, blank and comment lines included, so messages match an
  // editor's numbering.
  const QList<QByteArray> crudas = utf8.split('\n');
  for (qsizetype i = 0; i < crudas.size(); ++i) {
    QByteArray cruda = crudas[i];
    if (cruda.endsWith('\r')) cruda.chop(1);
    if (i == 0 && cruda.startsWith("\xEF\xBB\xBF")) cruda.remove(0, 3);
    const int numero = static_cast<int>(i) + 1;
    QString linea = decodificador.decode(cruda);
    if (decodificador.hasError()) return ErrorEnLinea(numero, QStringLiteral("la línea no está en UTF-8"));
    if (linea.trimmed().isEmpty()) continue;
    // A line such as #x is not a comment; it is kept and later fails as data.
    if (linea == QLatin1String("#") || linea.startsWith(QLatin1String("# ")) ||
        linea.startsWith(QLatin1String("#\t")))
      continue;
    lineas.append({numero, linea});
  }
  return Resultado::Bien();
}
