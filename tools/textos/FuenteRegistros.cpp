/*
 * Turns each meaningful source line into one record by parsing its comma-separated items and
 * feeding them to an EscritorRegistro, which builds the installed bytes. lee gets the lines from
 * LeeLineasFuente and parses them in order. The first bad item aborts with its line number,
 * leaving datos_ empty and registros_ at zero.
 */
#include "FuenteRegistros.h"

#include <QRegularExpression>

#include "Codifica1252.h"
#include "LineasFuente.h"
#include "suite/RegistroTexto.h"

namespace {

// Writes the items of one line as one record.
Resultado escribeRegistro(const QString& linea, EscritorRegistro& e) {
  static const QRegularExpression reEntero(QStringLiteral("^-?[0-9]+$"));
  static const QRegularExpression reDecimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
  auto falla = [](const QString& m) { return Resultado::Error(CodigoError::FormatoIncorrecto, m); };

  qsizetype p = 0;
  int elemento = 0;
  while (true) {
    ++elemento;
    // A quoted item runs to the next quote, so it may hold commas but not a quote: "a,b",1 gives
    // the text a,b and then the integer 1.
    if (p < linea.size() && linea[p] == '"') {
      const qsizetype cierre = linea.indexOf('"', p + 1);
      if (cierre < 0) return falla(QStringLiteral("elemento %1: falta la comilla de cierre").arg(elemento));
      QByteArray bytes;
      if (Resultado r = Codifica1252(linea.mid(p + 1, cierre - p - 1), bytes); !r)
        return falla(QStringLiteral("elemento %1: %2").arg(elemento).arg(r.mensaje));
      e.texto(bytes);
      p = cierre + 1;
      // After the closing quote only a comma or the line end may follow, which is where a quote
      // inside the text is caught.
      if (p < linea.size() && linea[p] != ',')
        return falla(
            QStringLiteral("elemento %1: el texto contiene comillas dobles o le sigue algo").arg(elemento));
    } else {
      // Unquoted items end at the next comma; an empty one, as in 1,,2, matches no pattern and is
      // refused.
      qsizetype fin = linea.indexOf(',', p);
      if (fin < 0) fin = linea.size();
      const QString item = linea.mid(p, fin - p);
      if (item == QLatin1String("#TRUE#")) {
        e.logico(true);
      } else if (item == QLatin1String("#FALSE#")) {
        e.logico(false);
      } else if (reEntero.match(item).hasMatch()) {
        bool ok = false;
        const long long n = item.toLongLong(&ok);
        // The pattern accepts any number of digits, so a value beyond the long long range is
        // caught here.
        if (!ok) return falla(QStringLiteral("elemento %1: número fuera de rango").arg(elemento));
        e.entero(n);
      } else if (reDecimal.match(item).hasMatch()) {
        // A decimal needs digits on both sides of the point, so "1." and ".5" are refused.
        e.numero(item.toDouble());
      } else {
        return falla(
            QStringLiteral("elemento %1: «%2» no es un texto entre comillas, un número ni #TRUE#/#FALSE#")
                .arg(elemento)
                .arg(item));
      }
      p = fin;
    }
    // p is on a comma or at the end; after skipping a trailing comma the next pass reads an empty
    // item, which fails.
    if (p >= linea.size()) break;
    ++p;  // the comma
  }
  e.finRegistro();
  return Resultado::Bien();
}

}  // namespace

Resultado FuenteRegistros::lee(const QByteArray& fuenteUtf8) {
  datos_.clear();
  registros_ = 0;
  QList<LineaFuente> lineas;
  if (Resultado r = LeeLineasFuente(fuenteUtf8, lineas); !r) return r;

  EscritorRegistro e;
  for (const LineaFuente& l : lineas) {
    if (Resultado r = escribeRegistro(l.texto, e); !r) return ErrorEnLinea(l.numero, r.mensaje);
  }
  // Checked after the loop so a file of only comments and blank lines is refused instead of
  // yielding empty data.
  if (lineas.isEmpty())
    return Resultado::Error(CodigoError::FormatoIncorrecto,
                            QStringLiteral("el fichero no tiene ningún registro"));
  datos_ = e.datos();
  registros_ = static_cast<int>(lineas.size());
  return Resultado::Bien();
}
