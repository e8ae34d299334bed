/*
 * Renders one slide of a parsed source into a QImage. pinta paints the background, header, page
 * tab and footer, then splits the body at the @columna marker into a left and a right list of
 * elements. Each list becomes a Columna, which walks its elements once without a painter to
 * measure them and once with one to draw them, so both passes share the same layout code. The body
 * scale drops from 1.0 in steps of 0.04 until the taller column fits. Pictures come through
 * imagen, which caches each name and size, and BloqueTexto lays out text after Enriquece turns
 * **bold** marks into format ranges.
 */
#include "PintorDiapositivas.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>

#include "FigurasAyuda.h"

namespace {

using Tipo = ElementoDiapositiva::Tipo;

const QString kFamilia = QStringLiteral("DejaVu Sans");

// Theme: the cover colour RGB(7, 25, 45) at the bottom, a little lighter at the top.
const QColor kFondoArriba(12, 39, 71);
const QColor kFondoAbajo(7, 25, 45);
const QColor kCabeceraIzquierda(19, 61, 104);
const QColor kCabeceraDerecha(10, 35, 64);
const QColor kAcento(61, 155, 233);
const QColor kAcentoClaro(127, 211, 255);
const QColor kSeccion(140, 200, 245);
const QColor kTexto(214, 226, 238);
const QColor kResalte(255, 255, 255);
const QColor kPestana(231, 238, 246);
const QColor kBordePestana(169, 192, 214);
const QColor kInsignia(22, 62, 104);
const QColor kBordeInsignia(93, 169, 236);
const QColor kNota(16, 54, 92);
const QColor kBarraNota(242, 181, 68);
const QColor kPie(126, 154, 184);
const QColor kLineaPie(30, 65, 102);

constexpr double kMargen = 56;
constexpr double kAltoCabecera = 116;
constexpr double kAltoPie = 46;
constexpr double kInterlineado = 1.32;
constexpr double kEscalaMinima = 0.72;

// Sizes are rounded pixels, with at least 1 so a small scale never gives a zero-size font. Hinting
// is off so glyphs are not snapped to the pixel grid at each size.
QFont Fuente(double pixeles, bool negrita = false) {
  QFont f(kFamilia);
  f.setPixelSize(std::max(1, qRound(pixeles)));
  f.setBold(negrita);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// "**bold**" spans become formats of the plain text.
struct TextoRico {
  QString plano;
  QList<QTextLayout::FormatRange> formatos;
};

TextoRico Enriquece(const QString& fuente) {
  TextoRico t;
  // Splitting on "**" leaves bold text at odd indices. "a **b** c" gives ["a ", "b", " c"], so "b"
  // becomes a bold white range at start 2, length 1, in the plain text "a b c". An unpaired "**"
  // bolds everything after it.
  const QStringList trozos = fuente.split(QStringLiteral("**"));
  for (int i = 0; i < trozos.size(); ++i) {
    if (i % 2 == 1 && !trozos[i].isEmpty()) {
      QTextLayout::FormatRange r;
      r.start = static_cast<int>(t.plano.size());
      r.length = static_cast<int>(trozos[i].size());
      r.format.setFontWeight(QFont::Bold);
      r.format.setForeground(kResalte);
      t.formatos.append(r);
    }
    t.plano += trozos[i];
  }
  return t;
}

// A wrapped block of text, laid out once for measuring and drawing.
class BloqueTexto {
 public:
  BloqueTexto(const QString& fuente, const QFont& letra, double ancho) : texto_(Enriquece(fuente)) {
    disposicion_.setText(texto_.plano);
    disposicion_.setFont(letra);
    disposicion_.setFormats(texto_.formatos);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    disposicion_.setTextOption(opcion);
    disposicion_.beginLayout();
    // Lines are stacked at 1.32 times their height, but alto stops at the last line's bottom. Two
    // lines of height h give 1.32h + h = 2.32h, with no gap after them.
    double y = 0;
    for (QTextLine l = disposicion_.createLine(); l.isValid(); l = disposicion_.createLine()) {
      l.setLineWidth(ancho);
      l.setPosition(QPointF(0, y));
      // The first line's height lets callers centre a bullet dot or a badge on that line.
      if (primeraLinea_ == 0) primeraLinea_ = l.height();
      alto_ = y + l.height();
      y += l.height() * kInterlineado;
    }
    disposicion_.endLayout();
  }
  double alto() const { return alto_; }
  double altoPrimeraLinea() const { return primeraLinea_; }
  void dibuja(QPainter& p, QPointF origen, const QColor& color) {
    p.setPen(color);
    disposicion_.draw(&p, origen);
  }

 private:
  TextoRico texto_;
  QTextLayout disposicion_;
  double alto_ = 0;
  double primeraLinea_ = 0;
};

bool EsImagen(const ElementoDiapositiva& e) { return e.clave.startsWith(u'@'); }

double Separacion(Tipo previo, Tipo actual, double e) {
  // At scale 1, consecutive bullets or consecutive keys sit 9 px apart, and every other pair sits
  // 18 px apart.
  const bool lista = previo == actual && (actual == Tipo::Vineta || actual == Tipo::Tecla);
  return (lista ? 9 : 18) * e;
}

}  // namespace

PintorDiapositivas::PintorDiapositivas(const FuenteDiapositivas& fuente, QString carpetaImagenes)
    : fuente_(fuente), carpetaImagenes_(std::move(carpetaImagenes)) {}

QImage PintorDiapositivas::imagen(const QString& nombre, QSize tamano) {
  // The key joins name and size, such as "Escudo@70x70", so each requested size is decoded once.
  // Null results are cached too.
  const QString clave =
      nombre + u'@' + QString::number(tamano.width()) + u'x' + QString::number(tamano.height());
  if (auto it = cache_.constFind(clave); it != cache_.constEnd()) return *it;
  QString ruta = carpetaImagenes_ + u'/' + nombre + QStringLiteral(".svg");
  // An SVG is preferred; a PNG of the same name is used only when no SVG exists.
  if (!QFileInfo::exists(ruta)) ruta = carpetaImagenes_ + u'/' + nombre + QStringLiteral(".png");
  QImageReader lector(ruta);
  // Scaling while reading lets an SVG render at the target size instead of being stretched
  // afterwards.
  lector.setScaledSize(tamano);
  QImage leida = lector.read();
  if (!leida.isNull()) leida = leida.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  cache_.insert(clave, leida);
  return leida;
}

QImage PintorDiapositivas::imagenDentro(const QString& nombre, QSize caja) {
  QString ruta = carpetaImagenes_ + u'/' + nombre + QStringLiteral(".svg");
  if (!QFileInfo::exists(ruta)) ruta = carpetaImagenes_ + u'/' + nombre + QStringLiteral(".png");
  // The picture's own size comes from the reader. An unreadable file gives an invalid size and a
  // null image. A 100x50 picture in a 44x44 box is requested at 44x22.
  const QSize propio = QImageReader(ruta).size();
  if (!propio.isValid()) return QImage();
  return imagen(nombre, propio.scaled(caja, Qt::KeepAspectRatio));
}

namespace {

// Lays out one column: measures it, and draws it when a painter is given.
class Columna {
 public:
  Columna(PintorDiapositivas& pintor, QList<const ElementoDiapositiva*> elementos, double ancho,
          double escala)
      : pintor_(pintor), elementos_(std::move(elementos)), ancho_(ancho), e_(escala) {}

  // Height of the column; fills error when a picture or a figure is unknown.
  double recorre(QPainter* p, QPointF origen, QString& error) {
    // Badge widths are computed once per walk, so every key line of a run gets the same value.
    const QList<double> insignias = anchosInsignia();
    double y = 0;
    for (int i = 0; i < elementos_.size(); ++i) {
      const ElementoDiapositiva& el = *elementos_[i];
      // Spacing goes only between elements, never before the first, so an empty column measures 0.
      if (i > 0) y += Separacion(elementos_[i - 1]->tipo, el.tipo, e_);
      const QPointF arriba(origen.x(), origen.y() + y);
      y += elemento(p, arriba, el, insignias[i], error);
      // The first failure stops the walk. The caller checks error, not the returned 0.
      if (!error.isEmpty()) return 0;
    }
    return y;
  }

 private:
  QFont letraCuerpo() const { return Fuente(21 * e_); }
  QFont letraInsignia() const { return Fuente(15 * e_, true); }

  // Width of the key or picture badges of each run of key lines, so their texts align.
  QList<double> anchosInsignia() const {
    QList<double> anchos(elementos_.size(), 0.0);
    const QFontMetricsF medida(letraInsignia());
    int inicio = 0;
    while (inicio < elementos_.size()) {
      if (elementos_[inicio]->tipo != Tipo::Tecla) {
        ++inicio;
        continue;
      }
      int fin = inicio;
      double maximo = 0;
      // For "Esc" then "Ctrl+S", both get the larger of max(46e, advance + 22e); a picture key
      // counts as 44e. Non-key elements keep 0, and any other element between keys starts a new
      // run.
      for (; fin < elementos_.size() && elementos_[fin]->tipo == Tipo::Tecla; ++fin) {
        const ElementoDiapositiva& el = *elementos_[fin];
        const double ancho =
            EsImagen(el) ? 44 * e_ : std::max(46 * e_, medida.horizontalAdvance(el.clave) + 22 * e_);
        maximo = std::max(maximo, ancho);
      }
      for (int k = inicio; k < fin; ++k) anchos[k] = maximo;
      inicio = fin;
    }
    return anchos;
  }

  double elemento(QPainter* p, QPointF o, const ElementoDiapositiva& el, double anchoInsignia,
                  QString& error) {
    switch (el.tipo) {
      case Tipo::Parrafo: {
        BloqueTexto b(el.texto, letraCuerpo(), ancho_);
        if (p) b.dibuja(*p, o, kTexto);
        return b.alto();
      }
      case Tipo::Vineta: {
        const double sangria = 26 * e_;
        BloqueTexto b(el.texto, letraCuerpo(), ancho_ - sangria);
        if (p) {
          p->setPen(Qt::NoPen);
          p->setBrush(kAcento);
          // The dot sits 8e from the left edge and is centred on the first line, one pixel lower,
          // so it stays level with the start of a bullet that wraps.
          p->drawEllipse(QPointF(o.x() + 8 * e_, o.y() + b.altoPrimeraLinea() / 2 + 1), 4.5 * e_, 4.5 * e_);
          b.dibuja(*p, QPointF(o.x() + sangria, o.y()), kTexto);
        }
        return b.alto();
      }
      case Tipo::Tecla:
        return tecla(p, o, el, anchoInsignia, error);
      case Tipo::Nota: {
        const double relleno = 14 * e_, izquierda = 24 * e_;
        BloqueTexto b(el.texto, Fuente(19 * e_), ancho_ - izquierda - relleno);
        // The box is the text plus 14e of padding above and below, so at e = 1 a 50 px text gives
        // a 78 px box. The text starts 24e in, clear of the 6e bar.
        const double alto = b.alto() + 2 * relleno;
        if (p) {
          p->setPen(Qt::NoPen);
          p->setBrush(kNota);
          p->drawRoundedRect(QRectF(o.x(), o.y(), ancho_, alto), 8 * e_, 8 * e_);
          p->setBrush(kBarraNota);
          p->drawRoundedRect(QRectF(o.x(), o.y(), 6 * e_, alto), 3 * e_, 3 * e_);
          b.dibuja(*p, QPointF(o.x() + izquierda, o.y() + relleno), QColor(236, 240, 245));
        }
        return alto;
      }
      case Tipo::Figura: {
        const double proporcion = ProporcionFigura(el.clave);
        if (proporcion <= 0) {
          error = QStringLiteral("figura desconocida ") + el.clave;
          return 0;
        }
        // A figure takes the column's full width, and its height follows the proportion. In a 522
        // px column, a proportion of 0.5 gives 261 px.
        const double alto = ancho_ * proporcion;
        if (p) {
          DibujaFigura(*p, QRectF(o.x(), o.y(), ancho_, alto), el.clave, el.texto,
                       [this](const QString& n, QSize t) { return pintor_.imagen(n, t); });
        }
        return alto;
      }
      case Tipo::Columna:
        return 0;
    }
    return 0;
  }

  double tecla(QPainter* p, QPointF o, const ElementoDiapositiva& el, double anchoInsignia, QString& error) {
    const bool esImagen = EsImagen(el);
    // Picture badges are 44e square; text badges are 32e high.
    const double altoInsignia = (esImagen ? 44 : 32) * e_;
    // Text badges of one run share the run's width; pictures keep their square.
    const double anchoPropio = esImagen ? altoInsignia : anchoInsignia;
    // Text starts after the run's shared badge width, so the texts of one run line up.
    const double xTexto = anchoInsignia + 16 * e_;
    BloqueTexto b(el.texto, letraCuerpo(), ancho_ - xTexto);
    const double linea = b.altoPrimeraLinea();
    // Whichever of badge and first line is shorter is moved down to centre it on the other. A 32
    // px badge beside a 27 px line puts the text 2.5 px down and the badge at 0.
    const double yTexto = std::max(0.0, (altoInsignia - linea) / 2);
    const double yInsignia = std::max(0.0, (linea - altoInsignia) / 2);
    QImage dibujo;
    if (esImagen) {
      const int lado = qRound(altoInsignia);
      // clave starts with "@", which is removed to form the picture name.
      dibujo = pintor_.imagenDentro(el.clave.mid(1), QSize(lado, lado));
      if (dibujo.isNull()) {
        error = QStringLiteral("no se puede leer la imagen ") + el.clave.mid(1);
        return 0;
      }
    }
    if (p) {
      // Badges of one run are centred in the run's badge column.
      const QRectF caja(o.x() + (anchoInsignia - anchoPropio) / 2, o.y() + yInsignia, anchoPropio,
                        altoInsignia);
      if (esImagen) {
        p->drawImage(
            QPointF(caja.center().x() - dibujo.width() / 2.0, caja.center().y() - dibujo.height() / 2.0),
            dibujo);
      } else {
        p->setPen(QPen(kBordeInsignia, 1.5 * e_));
        p->setBrush(kInsignia);
        // The 0.75 px inset is half the 1.5 px pen at scale 1, so the stroke stays inside the
        // badge box.
        p->drawRoundedRect(caja.adjusted(0.75, 0.75, -0.75, -0.75), 7 * e_, 7 * e_);
        p->setFont(letraInsignia());
        p->setPen(Qt::white);
        p->drawText(caja, Qt::AlignCenter, el.clave);
      }
      b.dibuja(*p, QPointF(o.x() + xTexto, o.y() + yTexto), kTexto);
    }
    // The height covers both the wrapped text and the badge, whichever reaches lower.
    return std::max(yTexto + b.alto(), yInsignia + altoInsignia);
  }

  PintorDiapositivas& pintor_;
  QList<const ElementoDiapositiva*> elementos_;
  double ancho_;
  double e_;
};

}  // namespace

Resultado PintorDiapositivas::pinta(int indice, QImage& salida) {
  // indice must be a valid slide index. quien prefixes every error with the 1-based slide number
  // and title.
  const Diapositiva& d = fuente_.diapositivas.at(indice);
  const QString quien = QStringLiteral("diapositiva %1 «%2»: ").arg(indice + 1).arg(d.titulo);
  const double ancho = fuente_.tamano.width(), alto = fuente_.tamano.height();

  QImage lienzo(fuente_.tamano, QImage::Format_RGB32);
  QPainter p(&lienzo);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

  // Background, with the emblem as a faint watermark at the bottom right.
  QLinearGradient fondo(0, 0, 0, alto);
  fondo.setColorAt(0, kFondoArriba);
  fondo.setColorAt(1, kFondoAbajo);
  p.fillRect(lienzo.rect(), fondo);
  // The watermark side is 78% of the slide height, 527 px on a 675 px slide. It is placed so its
  // right and lower parts run off the canvas.
  const int ladoMarca = qRound(alto * 0.78);
  const QImage marca = imagen(QStringLiteral("Escudo"), QSize(ladoMarca, ladoMarca));
  // A missing emblem stops the slide here, before the header emblem is drawn from the same name.
  if (marca.isNull())
    return Resultado::Error(CodigoError::FicheroIlegible, quien + QStringLiteral("falta Escudo"));
  p.setOpacity(0.04);
  p.drawImage(QPointF(ancho - ladoMarca * 0.62, alto - ladoMarca * 0.72), marca);
  p.setOpacity(1);

  // Header: emblem, section, title and the accent line under them.
  QLinearGradient cabecera(0, 0, ancho, 0);
  cabecera.setColorAt(0, kCabeceraIzquierda);
  cabecera.setColorAt(1, kCabeceraDerecha);
  p.fillRect(QRectF(0, 0, ancho, kAltoCabecera), cabecera);
  QLinearGradient acento(0, 0, ancho, 0);
  acento.setColorAt(0, kAcento);
  acento.setColorAt(0.55, kAcentoClaro);
  acento.setColorAt(1, QColor(127, 211, 255, 0));
  // The 3 px accent strip lies along the header's bottom edge and fades to transparent at the
  // right.
  p.fillRect(QRectF(0, kAltoCabecera - 3, ancho, 3), acento);
  const int ladoEmblema = 70;
  p.drawImage(QPointF(kMargen - 8, (kAltoCabecera - ladoEmblema) / 2 - 1),
              imagen(QStringLiteral("Escudo"), QSize(ladoEmblema, ladoEmblema)));

  // With margin 56 and emblem 70, the title starts at x = 140. With the tab, 160 px stay free on
  // the right, so a 1200 px slide leaves 900 px for the title.
  const double xTitulo = kMargen - 8 + ladoEmblema + 22;
  const double anchoTitulo = ancho - xTitulo - (fuente_.pestanaPagina ? 160 : kMargen);
  // The first slide of a section is titled like the section: no line above the title then.
  const bool conSeccion = !d.seccion.isEmpty() && d.seccion.compare(d.titulo, Qt::CaseInsensitive) != 0;
  if (conSeccion) {
    QFont f = Fuente(14, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(f);
    p.setPen(kSeccion);
    p.drawText(QPointF(xTitulo, 44), d.seccion.toUpper());
  }
  double tamTitulo = 33;
  // The title shrinks one pixel at a time from 33 to no less than 24. If it is still too wide at
  // 24, that is an error, since titles are never wrapped.
  while (QFontMetricsF(Fuente(tamTitulo, true)).horizontalAdvance(d.titulo) > anchoTitulo && tamTitulo > 24)
    tamTitulo -= 1;
  if (QFontMetricsF(Fuente(tamTitulo, true)).horizontalAdvance(d.titulo) > anchoTitulo)
    return Resultado::Error(CodigoError::FormatoIncorrecto, quien + QStringLiteral("el título no cabe"));
  p.setFont(Fuente(tamTitulo, true));
  p.setPen(Qt::white);
  // The title baseline moves from 72 to 86 to leave room for the section line at 44.
  p.drawText(QPointF(xTitulo, conSeccion ? 86 : 72), d.titulo);

  // The light tab for the page label: the program writes "k / n" there, about 120
  // twips from the top and 140 twips a character plus 120 from the right edge.
  if (fuente_.pestanaPagina) {
    p.setPen(QPen(kBordePestana, 1));
    p.setBrush(kPestana);
    // The tab starts 14 px above the canvas, so only its lower corners show as rounded.
    p.drawRoundedRect(QRectF(ancho - 132, -14, 122, 58), 12, 12);
  }

  // Footer.
  const double yPie = alto - kAltoPie;
  p.setPen(QPen(kLineaPie, 1));
  p.drawLine(QPointF(kMargen, yPie), QPointF(ancho - kMargen, yPie));
  p.setFont(Fuente(14));
  p.setPen(kPie);
  const QRectF cajaPie(kMargen, yPie, ancho - 2 * kMargen, kAltoPie);
  p.drawText(cajaPie, Qt::AlignVCenter | Qt::AlignLeft, fuente_.pie);
  p.drawText(cajaPie, Qt::AlignVCenter | Qt::AlignRight, fuente_.navegacion);

  // Body, in one column or two, at the largest type that fits.
  QList<const ElementoDiapositiva*> izquierda, derecha;
  bool enDerecha = false;
  for (const ElementoDiapositiva& el : d.elementos) {
    if (el.tipo == Tipo::Columna) {
      enDerecha = true;
      continue;
    }
    (enDerecha ? derecha : izquierda).append(&el);
  }
  // On a 1200x675 slide the footer line is at 629 and the body starts at 146, leaving 463 px. Two
  // columns are 522 px wide each; a single column is 980 px.
  const double arriba = kAltoCabecera + 30;
  const double disponible = yPie - 20 - arriba;
  const double separacionColumnas = 44;
  const double anchoCuerpo = ancho - 2 * kMargen;
  // A single column keeps lines short enough to read at a glance.
  const double anchoColumna =
      enDerecha ? (anchoCuerpo - separacionColumnas) / 2 : std::min(anchoCuerpo, 980.0);

  // The scales tried are 1.00, 0.96 and so on down to 0.72, eight tries. The 1e-9 keeps 0.72
  // despite the rounding error that builds up from repeated subtraction.
  for (double e = 1.0; e >= kEscalaMinima - 1e-9; e -= 0.04) {
    QString error;
    Columna a(*this, izquierda, anchoColumna, e), b(*this, derecha, anchoColumna, e);
    // In the measuring pass there is no painter, and the taller column decides whether this scale
    // fits. An unknown figure or picture fails at once, whatever the scale.
    const double alturas = std::max(a.recorre(nullptr, {}, error), b.recorre(nullptr, {}, error));
    if (!error.isEmpty()) return Resultado::Error(CodigoError::FormatoIncorrecto, quien + error);
    if (alturas > disponible) continue;
    a.recorre(&p, QPointF(kMargen, arriba), error);
    b.recorre(&p, QPointF(kMargen + anchoColumna + separacionColumnas, arriba), error);
    // The painter is ended before the canvas is copied out, so the copy holds everything drawn on
    // it.
    p.end();
    salida = lienzo;
    return Resultado::Bien();
  }
  return Resultado::Error(CodigoError::FormatoIncorrecto, quien + QStringLiteral("el texto no cabe"));
}
