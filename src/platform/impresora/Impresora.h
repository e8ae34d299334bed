#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/Resultado.h"

class QPainter;
class QPrinter;
class QTemporaryFile;

// The system's default printer, used as the programs use the Windows printer: a document is
// begun, text is set at positions or line after line in the current font, lines are drawn,
// and ending the document sends it to the printer.
//
// Positions are in twips (1440 to the inch) from the top left of the page's printable area,
// or in the units of a user scale. Texts are Windows-1252 bytes.
class Impresora {
 public:
  Impresora();
  ~Impresora();  // a document not ended is dropped unsent
  Impresora(const Impresora&) = delete;
  Impresora& operator=(const Impresora&) = delete;

  // Whether there is a default printer to print on; the error carries the message to show.
  static Resultado compruebaImpresora();

  // For tests: the documents go to this PDF file (A4, margins of a quarter inch) in place of
  // the default printer; quitaDestinoPdf goes back to the printer.
  static void fijaDestinoPdf(const QString& ruta);
  static void quitaDestinoPdf();

  // Begins a document on the default printer, at the top left of its first page.
  Resultado comienza();

  // The printable area becomes `ancho` units across and `alto` units down, origin at its top
  // left. Holds for this and later documents of the object.
  void escalaUsuario(double ancho, double alto);

  // Font for the text that follows. An empty name keeps the current font; a size of 0 or less
  // keeps the current size (10 points until one is set). The default font is Arial.
  void fuente(const QString& nombre, double puntos, bool negrita);

  // Width of the text in the current font and units (0 while no document is begun).
  double anchoTexto(const QByteArray& texto1252) const;

  // The text with its top left at (x, y); the current position then goes to the left margin,
  // one line below y.
  void escribe(double x, double y, const QByteArray& texto1252);

  // The text at the current position, then the current position goes to the left margin of
  // the next line. A line that does not fit above the bottom of the page begins a new page.
  void imprimeLinea(const QByteArray& texto1252 = {});

  // A thin line between two points.
  void linea(double x1, double y1, double x2, double y2);

  // Ends the document and sends it to the printer; the error says why it could not be sent.
  Resultado termina();

 private:
  bool enCurso() const;
  double porUnidadX() const;  // device pixels per unit across
  double porUnidadY() const;  // and down
  void aplicaFuente();
  void dibujaTexto(double xDispositivo, double yDispositivo, const QByteArray& texto1252);
  void descartaDocumento();

  std::unique_ptr<QPrinter> impresora_;
  std::unique_ptr<QPainter> pintor_;
  std::unique_ptr<QTemporaryFile> temporal_;  // the PDF that goes to CUPS through lp
  QString programaLp_;
  QString cola_;
  bool fallo_ = false;  // a page could not be begun

  double anchoEscala_ = 0;  // 0: twips
  double altoEscala_ = 0;
  QString nombreFuente_ = QStringLiteral("Arial");
  double puntos_ = 10;
  bool negrita_ = false;

  QSizeF area_;         // printable area, device pixels
  double xActual_ = 0;  // current position, device pixels from the area's top left
  double yActual_ = 0;
};
