#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What a printed PDF holds, as poppler's command-line tools read it back.
struct PalabraPdf {
  int pagina = 0;  // from 0
  QString texto;
  QRectF caja;  // points, origin at the page's top left
};

struct PaginaPdf {
  double ancho = 0;  // points
  double alto = 0;
};

class LectorPdf {
 public:
  // Whether pdftotext is installed (poppler-utils).
  static bool disponible();

  // `pdftotext -layout`: the text with its lines and columns; pages end with a form feed.
  // Empty when the file cannot be read.
  static QString texto(const QString& pdf);

  // `pdftotext -bbox`: every word with its box, page by page.
  static QList<PalabraPdf> palabras(const QString& pdf, QList<PaginaPdf>* paginas = nullptr);

  // `pdffonts`: the names of the fonts the file uses.
  static QStringList fuentes(const QString& pdf);

  // The first word of that text (from a given index on), -1 when there is none.
  static int busca(const QList<PalabraPdf>& palabras, const QString& texto, int desde = 0);
};
