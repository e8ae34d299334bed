/*
 * Reads back a printed PDF by running poppler's command-line tools and parsing their standard
 * output: laid-out text, word boxes from the XHTML that -bbox writes, and font names from the
 * table pdffonts prints. A linear search over the words helps the tests find them. Every reader
 * goes through ejecuta, so a missing tool, a crash, a timeout or a nonzero exit gives empty
 * output, which becomes an empty string or list rather than an error.
 */
#include "LectorPdf.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

QByteArray ejecuta(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  // Not finishing within 30 s counts as failure too, so callers cannot tell a failed run from a
  // PDF with no text.
  if (!p.waitForStarted() || !p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit ||
      p.exitCode() != 0)
    return {};
  return p.readAllStandardOutput();
}

}  // namespace

bool LectorPdf::disponible() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString LectorPdf::texto(const QString& pdf) {
  return QString::fromUtf8(
      ejecuta(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                            QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

QList<PalabraPdf> LectorPdf::palabras(const QString& pdf, QList<PaginaPdf>* paginas) {
  const QByteArray xhtml = ejecuta(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  QList<PalabraPdf> resultado;
  if (paginas) paginas->clear();
  // Starts at -1 so the first page element makes it 0; a word seen before any page would keep -1.
  int pagina = -1;
  QXmlStreamReader xml(xhtml);
  while (!xml.atEnd()) {
    // Only start tags matter; the words nested in a page are reached by the same flat walk, with
    // the current page counter carried along.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    if (xml.name() == QLatin1String("page")) {
      ++pagina;
      if (paginas) paginas->append({a.value("width").toDouble(), a.value("height").toDouble()});
    } else if (xml.name() == QLatin1String("word")) {
      PalabraPdf p;
      p.pagina = pagina;
      p.caja = QRectF(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                      QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
      // readElementText consumes through the word's end tag, so the walk resumes after it.
      p.texto = xml.readElementText();
      resultado.append(p);
    }
  }
  return resultado;
}

QStringList LectorPdf::fuentes(const QString& pdf) {
  const QStringList lineas = QString::fromUtf8(ejecuta(QStringLiteral("pdffonts"), {pdf})).split('\n');
  QStringList nombres;
  // Two heading lines, then one font a line, its name first.
  for (qsizetype i = 2; i < lineas.size(); ++i) {
    // This takes the first run of non-blank characters; the empty piece after the final newline
    // gives an empty name and is dropped.
    const QString nombre = lineas[i].section(' ', 0, 0, QString::SectionSkipEmpty);
    if (!nombre.isEmpty()) nombres.append(nombre);
  }
  return nombres;
}

int LectorPdf::busca(const QList<PalabraPdf>& palabras, const QString& texto, int desde) {
  // A start at or past the end returns -1 at once; chaining from a miss (-1 + 1 = 0) rescans and
  // misses again.
  for (int i = desde; i < palabras.size(); ++i)
    if (palabras[i].texto == texto) return i;
  return -1;
}
