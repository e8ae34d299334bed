// A workbook opened, given a new text in one cell and saved, in a process of its own, for
// the tests that kill it on the way: the workbook is the argument (without ".xls").
#include <QCoreApplication>

#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  try {
    AplicacionHoja hoja;
    LibroHoja& libro = hoja.WorkbooksOpen(QString::fromLocal8Bit(argv[1]));
    libro.Worksheets(1).setCells(200, 1, QByteArray("nuevo"));
    libro.Save();
  } catch (const ErrorHoja&) {
    return 1;
  }
  return 0;
}
