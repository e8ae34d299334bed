/*
 * Holds a workbook's content with its path and open state, serves its worksheets by number and
 * writes it back as .xls. Each public operation checks first that the workbook is still open.
 */
#include "platform/hoja/LibroHoja.h"

#include <QDir>

#include "platform/Ficheros.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/EscritorLibro.h"
#include "platform/hoja/HojaCalculo.h"

LibroHoja::LibroHoja(AplicacionHoja& aplicacion, std::unique_ptr<ContenidoLibro> contenido, QString ruta)
    : aplicacion_(aplicacion), contenido_(std::move(contenido)), ruta_(std::move(ruta)) {
  // Only substreams that hold a worksheet get a HojaCalculo, which keeps its substream index, so
  // Worksheets(1) is the first worksheet even when a chart comes before it.
  for (size_t i = 0; i < contenido_->subflujos.size(); ++i)
    if (contenido_->subflujos[i].hoja)
      hojas_.push_back(std::make_unique<HojaCalculo>(*this, static_cast<int>(i)));
}

LibroHoja::~LibroHoja() = default;

void LibroHoja::compruebaAbierto() const {
  if (!abierto_) throw ErrorHoja(QStringLiteral("el libro ya está cerrado"));
}

void LibroHoja::SaveAs(const QString& rutaSinExtension, int formato) {
  compruebaAbierto();
  if (formato != kFormatoNormal)
    throw ErrorHoja(QStringLiteral("formato de libro no admitido (%1)").arg(formato));
  if (rutaSinExtension.isEmpty()) throw ErrorHoja(QStringLiteral("libro sin nombre"));
  const QByteArray bytes = EscritorLibro::escribe(*contenido_);
  const QString fichero = rutaSinExtension + QStringLiteral(".xls");
  const Resultado r = Ficheros::graba(fichero, bytes);
  if (!r) throw ErrorHoja(r.mensaje);
  // The path changes only after the file is written, so a failed save leaves the workbook tied to
  // its old file.
  ruta_ = rutaSinExtension;
}

void LibroHoja::Save() {
  compruebaAbierto();
  if (ruta_.isEmpty())
    throw ErrorHoja(QStringLiteral("el libro nuevo aún no tiene fichero: guárdelo con un nombre"));
  SaveAs(ruta_);
}

void LibroHoja::Close(bool saveChanges) {
  compruebaAbierto();
  // Saving comes before the workbook is marked closed, so a failing save throws with the workbook
  // still open.
  if (saveChanges) Save();
  abierto_ = false;
  aplicacion_.cerrado(this);
}

HojaCalculo& LibroHoja::Worksheets(int n) {
  compruebaAbierto();
  if (n < 1 || n > static_cast<int>(hojas_.size()))
    throw ErrorHoja(QStringLiteral("el libro no tiene la hoja %1").arg(n));
  return *hojas_[n - 1];
}

int LibroHoja::CuentaHojas() const { return static_cast<int>(hojas_.size()); }
