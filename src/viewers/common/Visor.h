#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <any>
#include <array>
#include <functional>

#include "platform/Ficheros.h"
#include "platform/Resultado.h"
#include "viewers/common/CarpetasVisor.h"
#include "viewers/common/ModeloVisor.h"
#include "viewers/common/NombreFichero.h"

// The logic of a viewer's window: folders, language number and texts, the listing and the
// reading of one result file. The window owns one, with the viewer's model.
class Visor {
 public:
  // Called for every result file that cannot be read, with the reason; the listing then
  // goes on with the next file.
  using AvisoFichero = std::function<void(const QByteArray& nombre, const Resultado& causa)>;

  explicit Visor(ModeloVisor& modelo);

  ModeloVisor& modelo() const { return modelo_; }

  // Window load: the folders from the viewer's own folder, and today's date.
  void CargaCarpetas(const QString& carpetaPrograma);

  // The language number, the fourth item of the first record of Comunes.
  Resultado LeeNIdioma();

  // Reads the language files and sets every text; the help folder is appended to
  // DirProgramas. On failure the viewer must end.
  Resultado CargaIdioma();
  // The message for a failed CargaIdioma: General text 191, or empty when even that
  // cannot be read.
  QByteArray TextoFalloIdioma() const;

  // The lines of the list: the viewer's header lines, then one line per file of the
  // results folder that passes the filter and can be read. Sets LargoID and NumFicheros.
  QList<QByteArray> LlenaListado(const QByteArray& ID0, bool signo, const AvisoFichero& aviso);

  // Reads the result file of that bare name into Fichero and the model.
  Resultado LeeFichero(const QByteArray& nombre);
  // The same for a file as the folder's listing found it, opened by its real name.
  Resultado LeeFichero(const Ficheros::FicheroCarpeta& fichero);
  // The same, taking the record that the last listing read of the file when the file has
  // not changed since (the export right after a listing); otherwise it is read again.
  Resultado LeeFicheroListado(const Ficheros::FicheroCarpeta& fichero);

  // Every file when the filter is empty, else the names that begin with it (exact case).
  static bool PasaFiltro(const QByteArray& nombre, const QByteArray& ID0);
  static QByteArray CambiaGuiones(QByteArray fecha);
  static QByteArray CalculaHoy();

  QByteArray NombreDefecto() const { return modelo_.descripcion().prefijoLibro + Hoy + ')'; }
  // "\r" separates the lines of a message box's text, as the viewers build it.
  QByteArray MensajeFichero(const QByteArray& nombre) const { return Mensajes[10] + '\r' + nombre; }
  QByteArray MensajeLibro(const QByteArray& nombre) const { return Mensajes[0] + '\r' + nombre; }
  // Whether the test's results folder is there; without it the list holds no file, and
  // the message names the folder (in the viewer's language: the language files have no
  // text for it).
  bool HayCarpetaResultados() const;
  QString MensajeSinCarpeta() const;

  // Folders (CarpetasVisor) and state, named as the window's members.
  QString Raiz, DirResultados, DirProgramas, DirPref, DirExcel;
  QByteArray Hoy;
  qint16 NIdioma = 0;

  // Texts set by CargaIdioma.
  QByteArray Etiqueta;               // title label
  QByteArray Caption;                // window caption
  QByteArray Label1;                 // caption of the workbook name
  std::array<QByteArray, 5> TexCmd;  // hover captions of the five buttons
  std::array<QByteArray, 11> Mensajes;

  NombreFichero Fichero;  // name parts of the file last read
  int LargoID = 0;
  int NumFicheros = 0;

 private:
  Resultado leeDatos(const QByteArray& nombre, const QByteArray& datos);

  // What the last listing read: each file's name parts and the model's record, by its
  // system name, with the file's stamp from before the reading.
  struct Leido {
    NombreFichero fichero;
    std::any registro;
    Ficheros::SelloFichero sello;
  };
  QHash<QByteArray, Leido> leidos_;
  qsizetype bytesLeidos_ = 0;

  ModeloVisor& modelo_;
};
