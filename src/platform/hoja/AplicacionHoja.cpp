/*
 * Holds the workbooks of one spreadsheet application and which of them is active. Each book added,
 * new from the template or read from an .xls file, becomes active; closing the active one passes
 * that role to the latest still-open book. After Quit both Workbooks calls throw ErrorHoja and
 * ActiveWorkbook answers null.
 */
#include "platform/hoja/AplicacionHoja.h"

#include <QDir>
#include <QFileInfo>
#include <new>

#include "platform/Ficheros.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/LectorLibro.h"
#include "platform/hoja/LibroHoja.h"
#include "platform/hoja/PlantillaLibro.h"

namespace {

QString rutaAbsoluta(const QString& ruta) { return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()); }

}  // namespace

AplicacionHoja::AplicacionHoja() = default;
AplicacionHoja::~AplicacionHoja() = default;

void AplicacionHoja::compruebaActiva() const {
  if (terminada_) throw ErrorHoja(QStringLiteral("la aplicación de hojas de cálculo ya terminó"));
}

LibroHoja& AplicacionHoja::anade(std::unique_ptr<LibroHoja> libro) {
  libros_.push_back(std::move(libro));
  activo_ = libros_.back().get();
  return *activo_;
}

LibroHoja& AplicacionHoja::WorkbooksAdd() {
  compruebaActiva();
  return anade(std::make_unique<LibroHoja>(*this, PlantillaLibro::crea(), QString()));
}

LibroHoja& AplicacionHoja::WorkbooksOpen(const QString& rutaSinExtension) {
  compruebaActiva();
  const QString ruta = rutaAbsoluta(rutaSinExtension);
  for (const auto& l : libros_) {
    // A book already open under the same cleaned absolute path is returned and made active instead
    // of being read again.
    if (l->abierto() && !l->Ruta().isEmpty() && rutaAbsoluta(l->Ruta()) == ruta) {
      activo_ = l.get();
      return *l;
    }
  }
  // The caller's path has no extension; .xls is added to read the file.
  const QString fichero = rutaSinExtension + QStringLiteral(".xls");
  QByteArray bytes;
  const Resultado r = Ficheros::lee(fichero, bytes);
  if (!r) throw ErrorHoja(r.mensaje);
  std::unique_ptr<ContenidoLibro> contenido;
  // Reader errors, running out of memory included, become one ErrorHoja naming the file, thrown
  // before any book is added.
  try {
    contenido = LectorLibro::lee(bytes);
  } catch (const ErrorHoja& e) {
    throw ErrorHoja(QStringLiteral("Libro existente ilegible %1: %2")
                        .arg(QDir::toNativeSeparators(fichero), e.mensaje()));
  } catch (const std::bad_alloc&) {
    // Whatever the file asks for, a failure ends in the unreadable path: nothing is changed.
    throw ErrorHoja(QStringLiteral("Libro existente ilegible %1: no cabe en la memoria")
                        .arg(QDir::toNativeSeparators(fichero)));
  }
  return anade(std::make_unique<LibroHoja>(*this, std::move(contenido), rutaSinExtension));
}

LibroHoja* AplicacionHoja::ActiveWorkbook() { return terminada_ ? nullptr : activo_; }

void AplicacionHoja::cerrado(LibroHoja* libro) {
  if (activo_ != libro) return;
  activo_ = nullptr;
  // From the end, so the most recently added open book takes over; with none open the application
  // has no active book.
  for (auto it = libros_.rbegin(); it != libros_.rend(); ++it)
    if ((*it)->abierto()) {
      activo_ = it->get();
      break;
    }
}

void AplicacionHoja::Quit() {
  if (terminada_) return;
  for (auto& l : libros_)
    if (l->abierto()) l->Close(false);
  activo_ = nullptr;
  terminada_ = true;
}
