/*
 * Checks how TextosFallo turns a failed file operation into a message. CausaDe sorts an errno
 * number into a cause, Motivo words a number as a reason, and Mensaje joins action, path, reason
 * and, for some causes, a line of advice. The language comes from Idioma::Fija, shared state these
 * calls read, so each test sets it before the checks that depend on it. Pon replaces the built-in
 * texts with a language file's list and PonFijos restores them.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/Idioma.h"
#include "platform/TextosFallo.h"

TEST(TextosFallo, CausaDelNumeroDeError) {
  const std::pair<int, CausaFallo> casos[] = {
      {ENOSPC, CausaFallo::SinEspacio},
      {EDQUOT, CausaFallo::SinEspacio},
      {EACCES, CausaFallo::SinPermiso},
      {EPERM, CausaFallo::SinPermiso},
      {EROFS, CausaFallo::SoloLectura},
      {ENOTDIR, CausaFallo::FaltaCarpeta},
      {ENOENT, CausaFallo::FaltaFichero},
      {EEXIST, CausaFallo::DestinoExiste},
      {EIO, CausaFallo::Otra},
      {EFBIG, CausaFallo::Otra},
      {0, CausaFallo::Otra},
  };
  // Unlisted numbers, and 0, fall to Otra; EDQUOT shares SinEspacio with ENOSPC, and EPERM shares
  // SinPermiso with EACCES.
  for (const auto& [e, causa] : casos) EXPECT_EQ(TextosFallo::CausaDe(e), causa) << e;
}

// The system's reasons in the program's language, never in the system's words: the table of
// the common numbers, and the number itself for any other.
TEST(TextosFallo, MotivoDelSistemaEnLosDosIdiomas) {
  struct Caso {
    int numero;
    const char* es;
    const char* en;
  };
  const Caso casos[] = {
      {ENOENT, "el fichero no existe", "the file does not exist"},
      {ENOTDIR, "la carpeta no existe", "the folder does not exist"},
      {EACCES, "no tiene permiso para hacerlo", "you have no permission to do it"},
      {EPERM, "el sistema no permite hacerlo", "the system does not allow it"},
      {EROFS, "es de solo lectura", "it is read-only"},
      {ENOSPC, "no queda espacio en el disco", "there is no space left on the disk"},
      {EDQUOT, "se ha agotado el espacio de disco que tiene asignado",
       "the disk space allowed to you is used up"},
      {EEXIST, "ya existe un fichero con ese nombre", "a file of that name already exists"},
      {ENOTEMPTY, "la carpeta de destino no está vacía", "the target folder is not empty"},
      {EISDIR, "es una carpeta, no un fichero", "it is a folder, not a file"},
      {EBUSY, "está en uso por otro programa", "it is in use by another program"},
      {ETXTBSY, "está en uso por otro programa", "it is in use by another program"},
      {EIO, "el disco no responde bien (error de entrada o salida)",
       "the disk does not respond properly (input or output error)"},
      {ENAMETOOLONG, "el nombre es demasiado largo", "the name is too long"},
      {ELOOP, "la ruta tiene demasiados enlaces", "the path has too many links"},
      {EMFILE, "hay demasiados ficheros abiertos", "too many files are open"},
      {ENFILE, "hay demasiados ficheros abiertos", "too many files are open"},
      {ENOMEM, "no queda memoria libre", "there is no free memory left"},
      {EFBIG, "el fichero pasa del tamaño permitido", "the file exceeds the size allowed"},
      {EXDEV, "el origen y el destino están en discos distintos",
       "the source and the target are on different disks"},
      {ENOEXEC, "no es un programa que este sistema pueda ejecutar",
       "it is not a program this system can run"},
      {EAGAIN, "no está disponible en este momento", "it is not available at the moment"},
      {EINTR, "la operación se ha interrumpido", "the operation was interrupted"},
      {EINVAL, "el sistema no admite ese nombre o esa operación",
       "the system does not accept that name or that operation"},
      {ENXIO, "el dispositivo no está disponible", "the device is not available"},
      {ENODEV, "el dispositivo no está disponible", "the device is not available"},
      {ESTALE, "la unidad de red ya no está disponible", "the network drive is no longer available"},
      {ETIMEDOUT, "el disco o la red no han contestado a tiempo",
       "the disk or the network did not answer in time"},
      {EPIPE, "error 32 del sistema", "system error 32"},
      {0, "error 0 del sistema", "system error 0"},
      {4321, "error 4321 del sistema", "system error 4321"},
  };
  // Index 0 gives Spanish and 1 gives English; an index without its own texts, such as 7, also
  // gives English. A number outside the table, such as EPIPE, 0 or 4321, is given as the number
  // itself.
  for (const Caso& c : casos) {
    Idioma::Fija(0);
    EXPECT_EQ(TextosFallo::Motivo(c.numero), QString::fromUtf8(c.es)) << c.numero;
    Idioma::Fija(1);
    EXPECT_EQ(TextosFallo::Motivo(c.numero), QString::fromUtf8(c.en)) << c.numero;
    Idioma::Fija(7);
    EXPECT_EQ(TextosFallo::Motivo(c.numero), QString::fromUtf8(c.en)) << c.numero;
  }
}

TEST(TextosFallo, MensajeEnElIdiomaDelPrograma) {
  const QString r = QStringLiteral("/s/Resul/Pacientes");
  // The advice line follows the reason after a full stop and a newline; SinEspacio's advice names
  // no path.
  EXPECT_EQ(
      TextosFallo::Mensaje(AccionFichero::Escribir, r, CausaFallo::SinEspacio),
      QStringLiteral("No se puede escribir el fichero /s/Resul/Pacientes: no queda espacio en el disco.\n"
                     "Libere espacio en el disco y vuelva a intentarlo."));
  Idioma::Fija(3);
  // SinPermiso's advice names the folder holding the file, the path without its last part:
  // /s/Resul for /s/Resul/Pacientes.
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, r, CausaFallo::SinPermiso),
            QStringLiteral("Cannot read the file /s/Resul/Pacientes: you have no permission to do it.\n"
                           "Ask whoever administers this computer for read access to the folder /s/Resul."));
  // Ninguna gives a bare "system error" with no number, reason or advice.
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Borrar, r, CausaFallo::Ninguna),
            QStringLiteral("Cannot delete the file /s/Resul/Pacientes: system error"));
  // With cause Otra the errno number picks the reason, and no advice line follows.
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Escribir, r, CausaFallo::Otra, EISDIR),
            QStringLiteral("Cannot write the file /s/Resul/Pacientes: it is a folder, not a file"));
  Idioma::Fija(0);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::CrearCarpeta, r, CausaFallo::SoloLectura, EROFS),
            QStringLiteral("No se puede crear la carpeta /s/Resul/Pacientes: es de solo lectura.\n"
                           "Pida a quien administre el equipo permiso de escritura en la carpeta /s/Resul, o "
                           "instale la suite en una carpeta donde se pueda escribir."));
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Escribir, r, CausaFallo::Otra, EPIPE),
            QStringLiteral("No se puede escribir el fichero /s/Resul/Pacientes: error 32 del sistema"));
  // A number told as another cause (a missing file in a missing folder) gives way to it.
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, r, CausaFallo::FaltaCarpeta, ENOENT),
            QStringLiteral("No se puede leer el fichero /s/Resul/Pacientes: la carpeta no existe"));
}

// The language file's texts take their places; a file that lacks some (an older one) or
// leaves one empty keeps the built-in text of the language in force there.
TEST(TextosFallo, TextosDelFicheroDeIdioma) {
  // Placeholders F0, F1 and so on, in the file's order, show which slot each part of a message is
  // taken from.
  QList<QByteArray> t;
  for (int i = 0; i < TextosFallo::kNumTextos; ++i) t.append("F" + QByteArray::number(i));
  // The literal is split so the hex escape ends at E9 instead of swallowing the following c as
  // another hex digit; the expected "écrire" shows the file's bytes are read as Windows-1252.
  t[1] =
      "Ne peut \xE9"
      "crire";
  Idioma::Fija(2);
  TextosFallo::Pon(t);
  // Escribir takes slot 1 and FaltaFichero slot 9; this cause gets no advice line here.
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Escribir, "x", CausaFallo::FaltaFichero),
            QStringLiteral("Ne peut écrire x: F9"));
  // Renombrar's text is slot 3 and Otra's reason slot 11, joined as text, path, colon and reason.
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Renombrar, "x", CausaFallo::Otra),
            QStringLiteral("F3 x: F11"));
  // The first reason of a cause is the cause's text; the others are the table's.
  EXPECT_EQ(TextosFallo::Motivo(EROFS), QStringLiteral("F7"));
  // EISDIR is no cause's first reason, so it keeps the built-in text, English for index 2.
  EXPECT_EQ(TextosFallo::Motivo(EISDIR), QStringLiteral("it is a folder, not a file"));
  t[9] = "";
  // Only slots 0 to 9 are given, slot 9 empty: slot 9 falls back to the built-in English, while
  // slots 0, 1 and 8 still come from the file.
  TextosFallo::Pon(t.mid(0, 10));
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Escribir, "x", CausaFallo::FaltaFichero),
            QStringLiteral("Ne peut écrire x: the file does not exist"));
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, "x", CausaFallo::FaltaCarpeta),
            QStringLiteral("F0 x: F8"));
  // Built-in texts are restored so later tests see them.
  TextosFallo::PonFijos();
  Idioma::Fija(0);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, "x", CausaFallo::FaltaFichero),
            QStringLiteral("No se puede leer el fichero x: el fichero no existe"));
}
