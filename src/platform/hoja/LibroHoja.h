#pragma once

#include <QString>
#include <memory>
#include <vector>

class AplicacionHoja;
class ContenidoLibro;
class HojaCalculo;

// One workbook of the application: a new one or one read from a file, with its sheets.
class LibroHoja {
 public:
  static constexpr int kFormatoNormal = -4143;  // the Excel 97-2003 workbook format

  LibroHoja(AplicacionHoja& aplicacion, std::unique_ptr<ContenidoLibro> contenido, QString ruta);
  ~LibroHoja();
  LibroHoja(const LibroHoja&) = delete;
  LibroHoja& operator=(const LibroHoja&) = delete;

  // Writes rutaSinExtension + ".xls" (replacing a file of that name) through a temporary
  // file, so that a failure leaves the old file as it was; from then on the workbook is
  // that file. Only the normal workbook format is accepted.
  void SaveAs(const QString& rutaSinExtension, int formato = kFormatoNormal);
  // Writes the workbook over the file it came from or was last saved as.
  void Save();
  void Close(bool saveChanges = false);
  // The n-th worksheet, from 1.
  HojaCalculo& Worksheets(int n);

  int CuentaHojas() const;
  // The path without extension; empty for a workbook never saved.
  const QString& Ruta() const { return ruta_; }
  bool abierto() const { return abierto_; }
  void compruebaAbierto() const;
  ContenidoLibro& contenido() { return *contenido_; }
  const ContenidoLibro& contenido() const { return *contenido_; }

 private:
  AplicacionHoja& aplicacion_;
  std::unique_ptr<ContenidoLibro> contenido_;
  QString ruta_;
  bool abierto_ = true;
  std::vector<std::unique_ptr<HojaCalculo>> hojas_;
};
