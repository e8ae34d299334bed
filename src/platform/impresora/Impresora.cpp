/*
 * Draws a document with a QPainter on a QPrinter and sends it when ended. comienza picks the
 * destination: the test PDF when one is set, otherwise the default printer, which on Unix, when lp
 * is found, becomes a temporary PDF of the printer's layout that termina hands to EnvioCups.
 * Positions become device pixels through twips or the user scale, and escribe and imprimeLinea
 * keep a current position advanced by the font's line spacing. Drawing calls do nothing until
 * comienza has succeeded.
 */
#include "platform/impresora/Impresora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/impresora/EnvioCups.h"
#include "platform/impresora/FuentesImpresora.h"

namespace {

constexpr double kTwipsPorPulgada = 1440.0;
constexpr double kMargenPdfMm = 6.35;  // a quarter inch, as most printers leave

// Shared by every Impresora; an empty path means the real printer.
QString& destinoPdf() {
  static QString ruta;
  return ruta;
}

Resultado faltaImpresora() {
  // Tells apart having no printers at all from having printers but none chosen as default.
  if (QPrinterInfo::availablePrinters().isEmpty())
    return Resultado::Error(CodigoError::SinImpresora,
                            Idioma::Elige("No hay ninguna impresora instalada. Instale una impresora "
                                          "y vuelva a intentarlo.",
                                          "There is no printer installed. Install a printer and try again."));
  return Resultado::Error(CodigoError::SinImpresora,
                          Idioma::Elige("No hay ninguna impresora predeterminada. Elija una en la "
                                        "configuración del sistema y vuelva a intentarlo.",
                                        "There is no default printer. Choose one in the system's settings "
                                        "and try again."));
}

QString tituloDocumento() {
  const QString nombre = QCoreApplication::applicationName();
  return nombre.isEmpty() ? QStringLiteral("ZEL") : nombre;
}

}  // namespace

Impresora::Impresora() = default;

Impresora::~Impresora() { descartaDocumento(); }

Resultado Impresora::compruebaImpresora() {
  if (!destinoPdf().isEmpty()) return Resultado::Bien();
  if (QPrinterInfo::defaultPrinter().isNull()) return faltaImpresora();
  return Resultado::Bien();
}

void Impresora::fijaDestinoPdf(const QString& ruta) { destinoPdf() = ruta; }

void Impresora::quitaDestinoPdf() { destinoPdf().clear(); }

Resultado Impresora::comienza() {
  // A document still open is dropped unsent and the lp state cleared, so comienza can be called
  // again.
  descartaDocumento();
  fallo_ = false;
  programaLp_.clear();
  cola_.clear();

  QString nombreDestino;
  if (!destinoPdf().isEmpty()) {
    impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impresora_->setOutputFormat(QPrinter::PdfFormat);
    impresora_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(kMargenPdfMm, kMargenPdfMm, kMargenPdfMm, kMargenPdfMm),
                                          QPageLayout::Millimeter));
    impresora_->setOutputFileName(destinoPdf());
    nombreDestino = destinoPdf();
  } else {
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull()) return faltaImpresora();
    impresora_ = std::make_unique<QPrinter>(predeterminada, QPrinter::HighResolution);
    nombreDestino = predeterminada.printerName();
#ifdef Q_OS_UNIX
    // The page is drawn into a PDF of the printer's paper and margins, then handed to CUPS by
    // lp, so that a job the scheduler refuses is reported. Without lp, Qt sends it itself.
    programaLp_ = EnvioCups::buscaLp();
    if (!programaLp_.isEmpty()) {
      temporal_ =
          std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/zel-impresion-XXXXXX.pdf"));
      if (!temporal_->open())
        return Resultado::Error(
            CodigoError::ImpresionFallida,
            Idioma::Elige(
                "No se puede preparar la impresión: no se puede escribir en la carpeta temporal del "
                "sistema %1.\nLibere espacio en el disco y vuelva a intentarlo.",
                "The printing cannot be prepared: the system's temporary folder %1 cannot be "
                "written.\nFree some space on the disk and try again.")
                .arg(QDir::toNativeSeparators(QDir::tempPath())));
      // Closed at once: the file only reserves a unique name, kept until temporal_ is reset, which
      // QPrinter then writes.
      temporal_->close();
      // The default printer's layout is saved before switching to PDF and set back, so the PDF has
      // that printer's paper and margins.
      const QPageLayout papel = impresora_->pageLayout();
      impresora_->setOutputFormat(QPrinter::PdfFormat);
      impresora_->setPageLayout(papel);
      impresora_->setOutputFileName(temporal_->fileName());
      cola_ = predeterminada.printerName();
    }
#endif
  }
  impresora_->setDocName(tituloDocumento());

  pintor_ = std::make_unique<QPainter>();
  // On failure everything is dropped, so enCurso stays false and later drawing calls do nothing.
  if (!pintor_->begin(impresora_.get())) {
    descartaDocumento();
    return Resultado::Error(
        CodigoError::ImpresionFallida,
        Idioma::Elige("No se pudo comenzar el documento en \"%1\".\nCompruebe la impresora "
                      "y vuelva a intentarlo.",
                      "The document could not be begun on \"%1\".\nCheck the printer and "
                      "try again.")
            .arg(nombreDestino));
  }
  area_ = impresora_->pageRect(QPrinter::DevicePixel).size();
  xActual_ = 0;
  yActual_ = 0;
  aplicaFuente();
  QPen pluma(Qt::black);
  // E.g. at 1200 dpi the pen is 4 device pixels wide.
  pluma.setWidthF(impresora_->resolution() / 300.0);  // one dot of a 300 dpi printer
  pintor_->setPen(pluma);
  return Resultado::Bien();
}

void Impresora::escalaUsuario(double ancho, double alto) {
  // A zero or negative size leaves the current units as they are.
  if (ancho <= 0 || alto <= 0) return;
  anchoEscala_ = ancho;
  altoEscala_ = alto;
}

void Impresora::fuente(const QString& nombre, double puntos, bool negrita) {
  if (!nombre.isEmpty()) nombreFuente_ = nombre;
  if (puntos > 0) puntos_ = puntos;
  negrita_ = negrita;
  aplicaFuente();
}

double Impresora::anchoTexto(const QByteArray& texto1252) const {
  if (!enCurso()) return 0;
  const QFontMetricsF medidas(pintor_->font(), impresora_.get());
  // The device width divided back into units; e.g. in twips at 1200 dpi porUnidadX is 1200/1440,
  // so 600 pixels are 720 twips.
  return medidas.horizontalAdvance(Texto1252::aUnicode(texto1252)) / porUnidadX();
}

void Impresora::escribe(double x, double y, const QByteArray& texto1252) {
  if (!enCurso()) return;
  const double yDispositivo = y * porUnidadY();
  dibujaTexto(x * porUnidadX(), yDispositivo, texto1252);
  xActual_ = 0;
  // The next imprimeLinea starts one line spacing below y, at the left margin.
  yActual_ = yDispositivo + QFontMetricsF(pintor_->font(), impresora_.get()).lineSpacing();
}

void Impresora::imprimeLinea(const QByteArray& texto1252) {
  if (!enCurso()) return;
  const double alto = QFontMetricsF(pintor_->font(), impresora_.get()).lineSpacing();
  // A new page only once something is on this one, so a line taller than the whole area is drawn
  // at the top instead of beginning a blank page.
  if (yActual_ > 0 && yActual_ + alto > area_.height()) {
    // A page that cannot be begun is remembered and reported by termina.
    if (!impresora_->newPage()) fallo_ = true;
    yActual_ = 0;
  }
  if (!texto1252.isEmpty()) dibujaTexto(xActual_, yActual_, texto1252);
  xActual_ = 0;
  yActual_ += alto;
}

void Impresora::linea(double x1, double y1, double x2, double y2) {
  if (!enCurso()) return;
  pintor_->drawLine(QPointF(x1 * porUnidadX(), y1 * porUnidadY()),
                    QPointF(x2 * porUnidadX(), y2 * porUnidadY()));
}

Resultado Impresora::termina() {
  if (!enCurso())
    return Resultado::Error(
        CodigoError::ImpresionFallida,
        Idioma::Elige("No hay ningún documento en curso.", "There is no document in progress."));
  // pintor_ is reset here, so enCurso is false from now on whatever the result.
  const bool terminado = pintor_->end();
  pintor_.reset();
  Resultado r = Resultado::Bien();
  // lp is used only when the PDF was finished with no page failure; for the test PDF or Qt's own
  // sending, ending the painter is the sending.
  if (!terminado || fallo_) {
    r = Resultado::Error(
        CodigoError::ImpresionFallida,
        Idioma::Elige("No se pudo terminar el documento.\nCompruebe la impresora y vuelva a "
                      "intentarlo.",
                      "The document could not be finished.\nCheck the printer and try again."));
  } else if (temporal_) {
    r = EnvioCups::envia(programaLp_, cola_, temporal_->fileName(), tituloDocumento(),
                         impresora_->pageLayout().pageSize().key());
  }
  // Resetting temporal_ removes the PDF, after lp has already returned.
  temporal_.reset();
  impresora_.reset();
  return r;
}

bool Impresora::enCurso() const { return pintor_ && pintor_->isActive(); }

double Impresora::porUnidadX() const {
  // E.g. a scale 100 units across on an area 9600 pixels wide gives 96 pixels per unit.
  if (anchoEscala_ > 0) return area_.width() / anchoEscala_;
  // Without a scale, twips: at 1200 dpi, 1200/1440, about 0.833 pixels per twip.
  return impresora_->resolution() / kTwipsPorPulgada;
}

double Impresora::porUnidadY() const {
  if (altoEscala_ > 0) return area_.height() / altoEscala_;
  return impresora_->resolution() / kTwipsPorPulgada;
}

void Impresora::aplicaFuente() {
  // Outside a document only the stored name, size and weight change; comienza applies them.
  if (enCurso()) pintor_->setFont(FuentesImpresora::creaFuente(nombreFuente_, puntos_, negrita_));
}

void Impresora::dibujaTexto(double xDispositivo, double yDispositivo, const QByteArray& texto1252) {
  // Windows sets text by the top of its character cell; Qt by its baseline.
  const double ascenso = QFontMetricsF(pintor_->font(), impresora_.get()).ascent();
  pintor_->drawText(QPointF(xDispositivo, yDispositivo + ascenso), Texto1252::aUnicode(texto1252));
}

void Impresora::descartaDocumento() {
  // The temporary PDF for lp is removed unsent. (Qt's own CUPS engine, used when lp is
  // missing, cannot be stopped: it sends what was drawn.)
  if (enCurso()) pintor_->end();
  pintor_.reset();
  temporal_.reset();
  impresora_.reset();
}
