#pragma once

#include <QByteArray>
#include <functional>

#include "platform/Resultado.h"
#include "viewers/common/DisenoLibro.h"
#include "viewers/common/Visor.h"

// Writes the results that a viewer lists into a workbook of ExcelFiles, named by the user,
// through the spreadsheet layer: the workbook is created (or reused, as the viewer's layout
// says), its first sheet laid out, then one row from row 3 per result file of the folder
// that passes the ID filter and can be read (or per row kept by the last listing, when the
// layout keeps them), at most 253; then it is saved.
class ExportacionLibro {
 public:
  ExportacionLibro(Visor& visor, const DisenoLibro& diseno);

  // A workbook name that stays inside ExcelFiles: not empty, no path separator, no drive
  // colon, no "..".
  static bool NombreValido(const QByteArray& nombre);

  // On failure every file of ExcelFiles is as it was (the new workbook is stored whole or
  // not at all), the spreadsheet application has quit, and the error says why; the form
  // then shows the workbook message.
  // `antesDeGuardar` runs right before the filled workbook is saved.
  Resultado CmdCopia(const QByteArray& nombre, const QByteArray& ID0, bool signo,
                     const Visor::AvisoFichero& aviso, const std::function<void()>& antesDeGuardar);

  static constexpr int kPrimeraFila = 3;
  static constexpr int kUltimaFila = 255;  // rows go to the sheet as one byte

 private:
  // Every file of ExcelFiles named like the workbook, with any extension but ".xls".
  Resultado BorraOtrosFicheros(const QByteArray& nombre) const;

  Visor& visor_;
  const DisenoLibro& diseno_;
};
