#include "viewers/common/ExportacionLibro.h"

#include <new>
#include <optional>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"

namespace {

constexpr int kFormatoNormal = -4143;

Resultado error(const QString& causa) { return Resultado::Error(CodigoError::EscrituraFallida, causa); }

// Closes what is open without saving and quits; errors here change nothing on disk.
void cierra(std::optional<AplicacionHoja>& aplicacion) {
  if (!aplicacion) return;
  try {
    if (LibroHoja* libro = aplicacion->ActiveWorkbook()) libro->Close(false);
  } catch (const ErrorHoja&) {
  }
  try {
    aplicacion->Quit();
  } catch (const ErrorHoja&) {
  }
  aplicacion.reset();
}

}  // namespace

ExportacionLibro::ExportacionLibro(Visor& visor, const DisenoLibro& diseno)
    : visor_(visor), diseno_(diseno) {}

bool ExportacionLibro::NombreValido(const QByteArray& nombre) {
  if (nombre.isEmpty() || nombre.contains("..")) return false;
  for (char c : nombre)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

Resultado ExportacionLibro::BorraOtrosFicheros(const QByteArray& nombre) const {
  // Names are compared as texts: the workbook name is never used as a pattern.
  const QByteArray comienzo = nombre + '.';
  // The new workbook is known by its system name: an old one of the same name written by
  // another program in single-byte Windows-1252 is another file, and goes too.
  const QByteArray libro = Ficheros::nombreSistema(nombre + ".xls");
  for (const Ficheros::FicheroCarpeta& f : Ficheros::listaFicheros(visor_.DirExcel)) {
    if (!f.Nombre.startsWith(comienzo) || f.NombreSistema == libro) continue;
    if (Resultado r = Ficheros::borra(visor_.DirExcel, f); !r) return r;
  }
  return Resultado::Bien();
}

Resultado ExportacionLibro::CmdCopia(const QByteArray& nombre, const QByteArray& ID0, bool signo,
                                     const Visor::AvisoFichero& aviso,
                                     const std::function<void()>& antesDeGuardar) {
  if (!NombreValido(nombre))
    return error(
        Idioma::Elige("El nombre del libro \"%1\" no es un nombre de fichero de ExcelFiles. Escriba un "
                      "nombre no vacío, sin barras, sin dos puntos y sin \"..\".",
                      "The workbook name \"%1\" is not a file name for ExcelFiles. Type a name "
                      "that is not empty, without slashes, colons or \"..\".")
            .arg(Texto1252::aUnicode(nombre)));
  const QString ruta = Ficheros::ruta(visor_.DirExcel, nombre);  // without extension

  if (!Ficheros::existeCarpeta(visor_.DirExcel))
    if (Resultado r = Ficheros::creaCarpeta(visor_.DirExcel); !r) return r;
  const bool existe = Ficheros::listaNombres(visor_.DirExcel).contains(nombre + ".xls");
  const bool reutiliza = existe && diseno_.reutilizaLibro();

  // A new workbook is filled in memory and stored whole under its name in one step (written
  // to a temporary file and renamed): until it is complete on disk the old workbook and the
  // other files of its name are all still there, and only then do those files go.
  std::optional<AplicacionHoja> aplicacion;
  try {
    aplicacion.emplace();
    LibroHoja* libro = nullptr;
    if (reutiliza) {
      libro = &aplicacion->WorkbooksOpen(ruta);
    } else {
      aplicacion->WorkbooksAdd();
      libro = aplicacion->ActiveWorkbook();
      if (!libro) throw ErrorHoja(Idioma::Elige("no hay libro activo", "there is no active workbook"));
    }
    diseno_.preparaHoja(libro->Worksheets(1), signo, visor_.NumFicheros);

    int fila = kPrimeraFila;
    const auto compruebaFila = [&fila] {
      if (fila > kUltimaFila)
        throw ErrorHoja(Idioma::Elige("más de %1 filas de datos", "more than %1 rows of data")
                            .arg(kUltimaFila - kPrimeraFila + 1));
    };
    if (const int guardadas = diseno_.filasListado(); guardadas >= 0) {
      for (int i = 1; i <= guardadas; ++i, ++fila) {
        compruebaFila();
        diseno_.escribeFilaListado(libro->Worksheets(1), fila, i);
      }
    } else {
      for (const Ficheros::FicheroCarpeta& f : Ficheros::listaFicheros(visor_.DirResultados)) {
        if (!Visor::PasaFiltro(f.Nombre, ID0)) continue;
        if (Resultado r = visor_.LeeFicheroListado(f); !r) {
          if (aviso) aviso(f.Nombre, r);
          continue;
        }
        compruebaFila();
        diseno_.escribeFila(libro->Worksheets(1), fila, visor_.Fichero, signo);
        ++fila;
      }
    }
    if (antesDeGuardar) antesDeGuardar();
    if (reutiliza)
      libro->Save();
    else
      libro->SaveAs(ruta, kFormatoNormal);
  } catch (const ErrorHoja& e) {
    cierra(aplicacion);
    return error(e.mensaje());
  } catch (const std::bad_alloc&) {
    // A workbook too big to hold: nothing on disk has changed.
    cierra(aplicacion);
    return error(Idioma::Elige("no hay memoria para el libro", "there is no memory for the workbook"));
  }
  cierra(aplicacion);
  if (existe && !reutiliza) return BorraOtrosFicheros(nombre);
  return Resultado::Bien();
}
