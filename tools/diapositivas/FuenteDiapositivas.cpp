/*
 * Parses the line-based help source into a FuenteDiapositivas. Lines before the first "===" go
 * through LeeCabecera. After that, each line either opens a slide, sets its section, adds an
 * element or extends the open one. The single flag abierto records whether the last element may
 * still grow: blank lines, titles, sections, columns and figures close it, while paragraphs,
 * bullets, keys and notes open it. Every rejection goes through ErrorEnLinea, so the message
 * carries the 1-based line number.
 */
#include "FuenteDiapositivas.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

using Tipo = ElementoDiapositiva::Tipo;

Resultado ErrorEnLinea(int numero, const QString& que) {
  return Resultado::Error(CodigoError::FormatoIncorrecto,
                          QStringLiteral("línea %1: %2").arg(numero).arg(que));
}

void Junta(QString& destino, const QString& mas) {
  if (!destino.isEmpty()) destino += u' ';
  destino += mas;
}

// Splits at the first space into order and value, so "@tamano 1200x675" gives order "@tamano" and
// value "1200x675". An order with no value gets an empty one, so "@pie" alone sets an empty footer
// text.
Resultado LeeCabecera(const QString& linea, int numero, FuenteDiapositivas& fuente) {
  const qsizetype espacio = linea.indexOf(u' ');
  const QString orden = linea.left(espacio < 0 ? linea.size() : espacio);
  const QString valor = espacio < 0 ? QString() : linea.mid(espacio + 1).trimmed();
  if (orden == u"@tamano") {
    static const QRegularExpression medida(QStringLiteral("^(\\d+)x(\\d+)$"));
    const auto m = medida.match(valor);
    if (!m.hasMatch()) return ErrorEnLinea(numero, QStringLiteral("se espera @tamano ANCHOxALTO"));
    fuente.tamano = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    // Digits too long for int convert to 0, so they fail here as too small.
    if (fuente.tamano.width() < 400 || fuente.tamano.height() < 300)
      return ErrorEnLinea(numero, QStringLiteral("tamaño demasiado pequeño"));
  } else if (orden == u"@pestana") {
    if (valor != u"si" && valor != u"no")
      return ErrorEnLinea(numero, QStringLiteral("se espera @pestana si|no"));
    fuente.pestanaPagina = valor == u"si";
  } else if (orden == u"@pie") {
    fuente.pie = valor;
  } else if (orden == u"@navegacion") {
    fuente.navegacion = valor;
  } else {
    return ErrorEnLinea(numero, QStringLiteral("orden desconocida ") + orden);
  }
  return Resultado::Bien();
}

}  // namespace

Resultado LeeFuenteDiapositivas(const QByteArray& utf8, FuenteDiapositivas& fuente) {
  // Reset first; on failure, fuente keeps whatever was read before the failing line.
  fuente = FuenteDiapositivas();
  static const QRegularExpression tecla(QStringLiteral("^\\[([^\\]]+)\\]\\s+(.+)$"));
  const QStringList lineas = QString::fromUtf8(utf8).split(u'\n');
  Diapositiva* actual = nullptr;
  // The element that an indented line continues; none after a blank line or a title.
  bool abierto = false;

  for (int i = 0; i < lineas.size(); ++i) {
    const int numero = i + 1;
    QString bruta = lineas[i];
    if (bruta.endsWith(u'\r')) bruta.chop(1);
    const QString linea = bruta.trimmed();
    // Comment lines are skipped without touching abierto, so a comment inside a paragraph does not
    // split it.
    if (linea.startsWith(u'#')) continue;
    if (linea.isEmpty()) {
      abierto = false;
      continue;
    }
    if (linea.startsWith(QStringLiteral("==="))) {
      fuente.diapositivas.append(Diapositiva());
      // actual points into the list and is reassigned right after every append to diapositivas, so
      // it always refers to the newest slide.
      actual = &fuente.diapositivas.last();
      actual->titulo = linea.mid(3).trimmed();
      if (actual->titulo.isEmpty()) return ErrorEnLinea(numero, QStringLiteral("diapositiva sin título"));
      abierto = false;
      continue;
    }
    // Before any title, only "@" header orders are allowed; after one, the same orders fall to the
    // unknown-order error further down.
    if (!actual) {
      if (!linea.startsWith(u'@'))
        return ErrorEnLinea(numero, QStringLiteral("texto antes de la primera diapositiva"));
      Resultado r = LeeCabecera(linea, numero, fuente);
      if (!r) return r;
      continue;
    }

    // bruta is not empty here, since its trimmed form is not, so front() exists; indentation is
    // judged on the raw line.
    const bool continua = bruta.front().isSpace();
    if (continua && abierto) {
      Junta(actual->elementos.last().texto, linea);
      continue;
    }

    ElementoDiapositiva e;
    if (linea.startsWith(QStringLiteral("> "))) {
      actual->seccion = linea.mid(2).trimmed();
      abierto = false;
      continue;
    }
    if (linea == u"@columna") {
      for (const auto& previo : actual->elementos)
        if (previo.tipo == Tipo::Columna)
          return ErrorEnLinea(numero, QStringLiteral("una sola @columna por diapositiva"));
      e.tipo = Tipo::Columna;
      actual->elementos.append(e);
      abierto = false;
      continue;
    }
    // The order needs its trailing space and a name, so a bare "@figura" reaches the unknown-order
    // error below. "@figura teclado PIN" gives clave "teclado" and texto "PIN".
    if (linea.startsWith(QStringLiteral("@figura "))) {
      const QString resto = linea.mid(8).trimmed();
      const qsizetype espacio = resto.indexOf(u' ');
      e.tipo = Tipo::Figura;
      e.clave = resto.left(espacio < 0 ? resto.size() : espacio);
      e.texto = espacio < 0 ? QString() : resto.mid(espacio + 1).trimmed();
      actual->elementos.append(e);
      abierto = false;
      continue;
    }
    if (linea.startsWith(u'@'))
      return ErrorEnLinea(numero, QStringLiteral("orden desconocida dentro de una diapositiva"));

    if (linea.startsWith(QStringLiteral("- "))) {
      e.tipo = Tipo::Vineta;
      e.texto = linea.mid(2).trimmed();
    } else if (linea.startsWith(QStringLiteral("! "))) {
      e.tipo = Tipo::Nota;
      e.texto = linea.mid(2).trimmed();
    } else if (const auto m = tecla.match(linea); m.hasMatch()) {
      e.tipo = Tipo::Tecla;
      e.clave = m.captured(1).trimmed();
      e.texto = m.captured(2).trimmed();
    } else if (abierto && actual->elementos.last().tipo == Tipo::Parrafo) {
      // A paragraph runs on over consecutive lines.
      Junta(actual->elementos.last().texto, linea);
      continue;
    } else {
      e.tipo = Tipo::Parrafo;
      e.texto = linea;
    }
    actual->elementos.append(e);
    abierto = true;
  }

  if (fuente.diapositivas.isEmpty())
    return Resultado::Error(CodigoError::FormatoIncorrecto,
                            QStringLiteral("la fuente no tiene diapositivas"));
  return Resultado::Bien();
}
