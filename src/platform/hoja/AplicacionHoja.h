#pragma once

#include <QString>
#include <memory>
#include <vector>

class LibroHoja;

// The spreadsheet application as the viewers drive it: it adds and opens workbooks, which
// it keeps until it is destroyed (a closed workbook answers every call with ErrorHoja), and
// knows the active one. It is never shown. Files are Excel 97-2003 workbooks (".xls").
class AplicacionHoja {
 public:
  AplicacionHoja();
  ~AplicacionHoja();
  AplicacionHoja(const AplicacionHoja&) = delete;
  AplicacionHoja& operator=(const AplicacionHoja&) = delete;

  // A new empty workbook with one sheet; it becomes the active workbook.
  LibroHoja& WorkbooksAdd();
  // Opens rutaSinExtension + ".xls" (the workbook itself when it is already open); it
  // becomes the active workbook. A file that cannot be read back whole is refused.
  LibroHoja& WorkbooksOpen(const QString& rutaSinExtension);
  // nullptr when no workbook is open.
  LibroHoja* ActiveWorkbook();
  // Closes every workbook without saving; the application takes no further calls.
  void Quit();

 private:
  friend class LibroHoja;
  void compruebaActiva() const;
  LibroHoja& anade(std::unique_ptr<LibroHoja> libro);
  void cerrado(LibroHoja* libro);

  std::vector<std::unique_ptr<LibroHoja>> libros_;
  LibroHoja* activo_ = nullptr;
  bool terminada_ = false;
};
