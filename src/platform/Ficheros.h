#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/Resultado.h"

// File system as the logic sees it. Folder paths are the system's own (QString); names of
// files made by the logic are Windows-1252 texts, turned into the system's encoding here.
// A failure's message names the action, the path and the cause in the program's language
// (TextosFallo).
namespace Ficheros {

QString ruta(const QString& carpeta, const QByteArray& nombre);

bool existeCarpeta(const QString& ruta);
// A file is there when it opens (or refuses for a reason other than its absence), so that
// one that another program is replacing at that moment is never taken for missing.
bool existeFichero(const QString& ruta);
Resultado creaCarpeta(const QString& ruta);

// One file of a folder as the listing found it: its name as Windows-1252 text for the
// logic, and the bytes of the name as the system holds it, by which it is opened. Other
// programs of the machine may write names in UTF-8 or in single-byte Windows-1252: a name
// that is valid UTF-8 is read as UTF-8 (characters Windows-1252 lacks become "?"), any other
// as Windows-1252.
struct FicheroCarpeta {
  QByteArray Nombre;
  QByteArray NombreSistema;
};

// The system's bytes for a Windows-1252 name that the logic makes.
QByteArray nombreSistema(const QByteArray& nombre);

// Called for each file with its Windows-1252 name and its system name; both views hold
// only during the call.
using VisitaFichero = std::function<void(QByteArrayView nombre, QByteArrayView nombreSistema)>;

// Visits every file (regular files and links to them, not folders) of a folder in the
// order the system returns them, without building a list. The error says why the folder
// could not be read (FicheroNoExiste when it is missing); what was visited before stays.
Resultado recorreFicheros(const QString& carpeta, const VisitaFichero& visita);

// The files of a folder in the order the system returns them (nothing when it cannot be
// read), and just their Windows-1252 names.
QList<FicheroCarpeta> listaFicheros(const QString& carpeta);
QList<QByteArray> listaNombres(const QString& carpeta);

Resultado renombra(const QString& desde, const QString& hasta);

// A listed file's name with what stands before its first `separador` replaced by the
// Windows-1252 text `comienzo`, or nothing when the name has no separador. The rest keeps
// its system bytes as they are, and the new beginning takes the encoding of the listed name
// (single-byte Windows-1252 for a name that is not UTF-8), so the program that wrote the
// file reads the new name as it read the old one.
std::optional<FicheroCarpeta> cambiaComienzo(const FicheroCarpeta& fichero, char separador,
                                             const QByteArray& comienzo);
// Renames and deletes a listed file by the name it really has. The rename never replaces
// an existing file.
Resultado renombra(const QString& carpeta, const FicheroCarpeta& desde, const FicheroCarpeta& hasta);
Resultado borra(const QString& carpeta, const FicheroCarpeta& fichero);

// Whole file as bytes. FicheroNoExiste only when the opening finds no file: a file that
// another program replaces by renaming a new one over it is always read, old or new. The
// bytes of `datos` are used again when nothing else holds them; a read that fails after the
// opening leaves `datos` empty.
Resultado lee(const QString& ruta, QByteArray& datos);
// What tells a file apart from itself at another moment: which file the name leads to, its
// size and the times of its last change; any write changes one of them.
struct SelloFichero {
  qint64 dispositivo = 0, nodo = 0, tamano = -1, modificado = 0, cambiado = 0;  // times in ns
  bool operator==(const SelloFichero&) const = default;
  // The system keeps a file's times in steps of its clock: a rewrite to the same size in the
  // step of the last change leaves the same stamp. A stamp tells every later change only
  // once that change is past.
  bool asentado() const;
};

// A listed file, opened by the name it really has. `sello`, when given, is the file's
// stamp taken before its bytes were read: a file changed later never shows that stamp.
Resultado lee(const QString& carpeta, const FicheroCarpeta& fichero, QByteArray& datos,
              SelloFichero* sello = nullptr);
// The listed file's stamp now; none when it cannot be looked at.
std::optional<SelloFichero> sello(const QString& carpeta, const FicheroCarpeta& fichero);

// Rewrites a file whole: written to a temporary file in the same folder (".", the name,
// ".zeltmp-" and six random letters or digits), flushed to disk, then renamed over the old
// one, so a failure or a kill part-way leaves the old file as it was. The target is never
// written in place. Temporary files of that pattern older than any save can take, left by
// a save that died, are removed from the folder first.
Resultado graba(const QString& ruta, const QByteArray& datos);

// Creates a folder whole: made under a temporary name beside it (the pattern of graba),
// filled by `llena` (given the temporary folder's path, ending in "/"), then renamed into
// place, so that the folder never stands half-filled. A folder of that name made meanwhile
// is kept as it is. Temporary folders of the pattern older than any creation can take are
// removed first.
Resultado creaCarpetaEntera(const QString& ruta, const std::function<Resultado(const QString&)>& llena);

// Appends to a file, creating it when missing; a write that fails part-way is taken back,
// so the file holds all of the data or none of it.
Resultado anade(const QString& ruta, const QByteArray& datos);

Resultado borra(const QString& ruta);

// Makes what was done in a folder (files made, renamed or removed) last through a power
// cut: the folder's entries are flushed to disk.
Resultado sincronizaCarpeta(const QString& ruta);

// The short form of a path: the path itself when the file exists (this system has no
// other), "" when it does not.
QString rutaCorta(const QString& ruta);

}  // namespace Ficheros
