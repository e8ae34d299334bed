/*
 * Parses a language table source into a dense list of Windows-1252 texts, one slot per index from
 * the announced first index, and writes it back in the installed record form. lee needs the
 * @indices line before any text line, fills slots from single indices or empty-text ranges,
 * refuses a slot given twice and, at the end, any slot never given. tabla writes the count and
 * then each text, so after a failed lee it writes only a count of zero.
 */
#include "FuenteTabla.h"

#include <QRegularExpression>
#include <QStringList>

#include "Codifica1252.h"
#include "LineasFuente.h"
#include "suite/RegistroTexto.h"

namespace {

// The largest count a table can announce: the readers take it as a 16-bit integer.
constexpr int kMaxTextos = 32767;

// An empty field is an error, so "" is the only way to write an empty text; unquoted blanks at the
// ends are refused because they would not be visible.
Resultado leeTexto(const LineaFuente& l, const QString& campo, QString& texto) {
  if (campo.isEmpty())
    return ErrorEnLinea(l.numero, QStringLiteral("falta el texto; un texto vacío se escribe \"\""));
  if (campo.startsWith('"')) {
    // A lone quote has size 1 and is reported as unclosed, not read as an empty text.
    if (campo.size() < 2 || !campo.endsWith('"'))
      return ErrorEnLinea(l.numero, QStringLiteral("falta la comilla de cierre"));
    texto = campo.mid(1, campo.size() - 2);
    if (texto.contains('"'))
      return ErrorEnLinea(l.numero, QStringLiteral("el texto contiene comillas dobles"));
    return Resultado::Bien();
  }
  if (campo.contains('"')) return ErrorEnLinea(l.numero, QStringLiteral("el texto contiene comillas dobles"));
  if (campo.front().isSpace() || campo.back().isSpace())
    return ErrorEnLinea(
        l.numero, QStringLiteral("blancos al principio o al final del texto: escríbalo entre comillas"));
  texto = campo;
  return Resultado::Bien();
}

}  // namespace

Resultado FuenteTabla::lee(const QByteArray& fuenteUtf8) {
  textos_.clear();
  primero_ = 0;

  QList<LineaFuente> lineas;
  if (Resultado r = LeeLineasFuente(fuenteUtf8, lineas); !r) return r;

  // Only spaces or tabs separate the keyword from the range, and nothing else may follow it.
  static const QRegularExpression reIndices(QStringLiteral("^@indices[ \\t]+([0-9]+)-([0-9]+)[ \\t]*$"));
  // Index or range, a run of tabs, then the text field to the line end: 19-30<TAB>"" gives 19, 30
  // and "".
  static const QRegularExpression reTexto(QStringLiteral("^([0-9]+)(?:-([0-9]+))?\\t+(.*)$"));

  int primero = -1;
  int ultimo = -1;
  QList<QByteArray> textos;
  QList<int> lineaDe;  // source line of each index given, 0 while missing

  for (const LineaFuente& l : lineas) {
    if (l.texto.startsWith('@')) {
      const QRegularExpressionMatch m = reIndices.match(l.texto);
      if (!m.hasMatch())
        return ErrorEnLinea(l.numero,
                            QStringLiteral("directiva desconocida; se esperaba «@indices primero-último»"));
      if (primero >= 0) return ErrorEnLinea(l.numero, QStringLiteral("«@indices» repetido"));
      bool ok1 = false;
      bool ok2 = false;
      primero = m.captured(1).toInt(&ok1);
      ultimo = m.captured(2).toInt(&ok2);
      // toInt fails on digit strings too large for int, which the pattern alone would accept.
      if (!ok1 || !ok2 || (primero != 0 && primero != 1))
        return ErrorEnLinea(l.numero,
                            QStringLiteral("la numeración empieza en 0 (ZEL_Test) o en 1 (visores)"));
      // For example @indices 1-32767 gives 32767 slots, the most allowed, while 1-32768 is
      // refused.
      if (ultimo < primero || ultimo - primero + 1 > kMaxTextos)
        return ErrorEnLinea(l.numero, QStringLiteral("el último índice debe estar entre %1 y %2")
                                          .arg(primero)
                                          .arg(primero + kMaxTextos - 1));
      // lineaDe uses 0 for an unset slot, which works because line numbers start at 1.
      textos = QList<QByteArray>(ultimo - primero + 1);
      lineaDe = QList<int>(ultimo - primero + 1, 0);
      continue;
    }

    const QRegularExpressionMatch m = reTexto.match(l.texto);
    if (!m.hasMatch()) return ErrorEnLinea(l.numero, QStringLiteral("se esperaba «índice<TAB>texto»"));
    // Checked after the pattern so a malformed line before @indices reports its own form first.
    if (primero < 0) return ErrorEnLinea(l.numero, QStringLiteral("falta «@indices» antes del primer texto"));

    bool ok = false;
    const int desde = m.captured(1).toInt(&ok);
    int hasta = desde;
    // capturedLength(2) is 0 when no range was written, so hasta stays equal to desde.
    if (ok && m.capturedLength(2) > 0) hasta = m.captured(2).toInt(&ok);
    if (!ok || desde < primero || hasta > ultimo || hasta < desde)
      return ErrorEnLinea(l.numero, QStringLiteral("índice fuera de %1-%2").arg(primero).arg(ultimo));

    QString texto;
    if (Resultado r = leeTexto(l, m.captured(3), texto); !r) return r;
    if (hasta > desde && !texto.isEmpty())
      return ErrorEnLinea(l.numero,
                          QStringLiteral("un intervalo de índices solo admite el texto vacío \"\""));
    QByteArray bytes;
    // Encoded once, before the loop, so a range reuses the same bytes for every slot.
    if (Resultado r = Codifica1252(texto, bytes); !r) return ErrorEnLinea(l.numero, r.mensaje);

    for (int k = desde; k <= hasta; ++k) {
      // With primero 1, index 17 lives in slot 16.
      const qsizetype i = k - primero;
      // Catches repeated single indices and overlapping ranges alike, naming the line that set the
      // slot first.
      if (lineaDe[i] != 0)
        return ErrorEnLinea(l.numero,
                            QStringLiteral("el índice %1 ya está en la línea %2").arg(k).arg(lineaDe[i]));
      lineaDe[i] = l.numero;
      textos[i] = bytes;
    }
  }

  // A source with only comments or blank lines never sets primero.
  if (primero < 0)
    return Resultado::Error(CodigoError::FormatoIncorrecto, QStringLiteral("falta «@indices»"));

  QStringList faltan;
  for (qsizetype i = 0; i < lineaDe.size(); ++i)
    if (lineaDe[i] == 0) faltan.append(QString::number(primero + i));
  if (!faltan.isEmpty()) {
    const qsizetype total = faltan.size();
    // At most ten missing indices are named, then an ellipsis; total still counts every missing
    // one.
    if (total > 10) faltan = faltan.mid(0, 10) << QStringLiteral("...");
    return Resultado::Error(
        CodigoError::FormatoIncorrecto,
        QStringLiteral("faltan %1 índices: %2").arg(total).arg(faltan.join(QStringLiteral(", "))));
  }

  // The members change only after every check has passed.
  primero_ = primero;
  textos_ = std::move(textos);
  return Resultado::Bien();
}

QByteArray FuenteTabla::tabla() const {
  EscritorRegistro e;
  // The count record goes first so a reader knows how many text records follow.
  e.entero(textos_.size()).finRegistro();
  for (const QByteArray& t : textos_) e.texto(t).finRegistro();
  return e.datos();
}
