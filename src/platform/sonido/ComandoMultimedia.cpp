/*
 * Parses one multimedia command string by trying four case-insensitive patterns in turn on the
 * trimmed text. The first match fills the verb and its fields, and no match leaves the command
 * Desconocido.
 */
#include "platform/sonido/ComandoMultimedia.h"

#include <QRegularExpression>

namespace {

const QRegularExpression::PatternOption kSinCaso = QRegularExpression::CaseInsensitiveOption;

QString sinComillas(QString t) {
  t = t.trimmed();
  if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"')) t = t.mid(1, t.size() - 2);
  return t;
}

}  // namespace

ComandoMultimedia ComandoMultimedia::Analiza(const QString& texto) {
  ComandoMultimedia c;
  const QString t = texto.trimmed();
  // The lazy file group leaves the optional type and alias parts to their own groups, and a quoted
  // file may hold blanks.
  static const QRegularExpression abre(
      QStringLiteral(R"(^open\s+(".*"|.+?)(?:\s+type\s+(\S+))?(?:\s+alias\s+(\S+))?$)"), kSinCaso);
  static const QRegularExpression reproduce(QStringLiteral(R"(^play\s+(\S+)(\s+repeat)?$)"), kSinCaso);
  static const QRegularExpression volumen(QStringLiteral(R"(^set\s+(\S+)\s+volume\s+to\s+(\d+)$)"), kSinCaso);
  static const QRegularExpression cierra(QStringLiteral(R"(^close\s+(\S+)$)"), kSinCaso);

  if (const auto m = abre.match(t); m.hasMatch()) {
    c.verbo = Verbo::Abre;
    c.fichero = sinComillas(m.captured(1));
    // Without an alias, the command is known by its unquoted file name.
    c.alias = m.captured(3).isEmpty() ? c.fichero : m.captured(3);
  } else if (const auto m = reproduce.match(t); m.hasMatch()) {
    c.verbo = Verbo::Reproduce;
    c.alias = m.captured(1);
    c.repite = !m.captured(2).isEmpty();
  } else if (const auto m = volumen.match(t); m.hasMatch()) {
    bool ok = false;
    const int v = m.captured(2).toInt(&ok);
    // A volume above 1000, or one too long to convert, leaves the command Desconocido.
    if (ok && v <= 1000) {
      c.verbo = Verbo::Volumen;
      c.alias = m.captured(1);
      c.volumen = v;
    }
  } else if (const auto m = cierra.match(t); m.hasMatch()) {
    c.verbo = Verbo::Cierra;
    c.alias = m.captured(1);
    c.todos = c.alias.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0;
  }
  return c;
}
