/*
 * Builds the messages of failed file operations from built-in Spanish and English texts, which a
 * language file may replace slot by slot. Error numbers are looked up in kMotivos for a cause and,
 * when the row has words, a reason of its own; rows without words fall back to their cause's text.
 * Mensaje joins the action, the path, the reason and, for the causes Consejo knows, advice. The
 * replaced texts live in one static array shared by Pon and texto.
 */
#include "platform/TextosFallo.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cerrno>

#include "platform/Idioma.h"
#include "platform/Texto1252.h"

namespace TextosFallo {

namespace {

// A text in Spanish and in English, handed to Idioma::Elige.
struct Par {
  const char* es;
  const char* en;
};

// Actions, then causes from SinEspacio on, as the language files hold them.
constexpr std::array<Par, kNumTextos> kFijos = {{
    {"No se puede leer el fichero", "Cannot read the file"},
    {"No se puede escribir el fichero", "Cannot write the file"},
    {"No se puede crear la carpeta", "Cannot create the folder"},
    {"No se puede renombrar el fichero", "Cannot rename the file"},
    {"No se puede borrar el fichero", "Cannot delete the file"},
    {"no queda espacio en el disco", "there is no space left on the disk"},
    {"no tiene permiso para hacerlo", "you have no permission to do it"},
    {"es de solo lectura", "it is read-only"},
    {"la carpeta no existe", "the folder does not exist"},
    {"el fichero no existe", "the file does not exist"},
    {"ya existe un fichero con ese nombre", "a file of that name already exists"},
    {"error del sistema", "system error"},
}};

// The system's reasons: the cause each number counts as, and its words. The first row of a
// cause is told in that cause's text, which a language file may give.
struct FilaMotivo {
  int numero;
  CausaFallo causa;
  // Left empty (null pointers) when the cause's own text is the reason; Motivo tests es for that.
  Par texto;
};
// Searched from the top, so the first row with a number wins; rows under #ifdef exist only where
// the system defines that number.
const FilaMotivo kMotivos[] = {
    {ENOSPC, CausaFallo::SinEspacio, {}},
#ifdef EDQUOT
    {EDQUOT,
     CausaFallo::SinEspacio,
     {"se ha agotado el espacio de disco que tiene asignado", "the disk space allowed to you is used up"}},
#endif
    {EACCES, CausaFallo::SinPermiso, {}},
    {EPERM, CausaFallo::SinPermiso, {"el sistema no permite hacerlo", "the system does not allow it"}},
    {EROFS, CausaFallo::SoloLectura, {}},
    {ENOTDIR, CausaFallo::FaltaCarpeta, {}},
    {ENOENT, CausaFallo::FaltaFichero, {}},
    {EEXIST, CausaFallo::DestinoExiste, {}},
    {ENOTEMPTY,
     CausaFallo::DestinoExiste,
     {"la carpeta de destino no está vacía", "the target folder is not empty"}},
    {EISDIR, CausaFallo::Otra, {"es una carpeta, no un fichero", "it is a folder, not a file"}},
    {EBUSY, CausaFallo::Otra, {"está en uso por otro programa", "it is in use by another program"}},
    {ETXTBSY, CausaFallo::Otra, {"está en uso por otro programa", "it is in use by another program"}},
    {EIO,
     CausaFallo::Otra,
     {"el disco no responde bien (error de entrada o salida)",
      "the disk does not respond properly (input or output error)"}},
    {ENAMETOOLONG, CausaFallo::Otra, {"el nombre es demasiado largo", "the name is too long"}},
    {ELOOP, CausaFallo::Otra, {"la ruta tiene demasiados enlaces", "the path has too many links"}},
    {EMFILE, CausaFallo::Otra, {"hay demasiados ficheros abiertos", "too many files are open"}},
    {ENFILE, CausaFallo::Otra, {"hay demasiados ficheros abiertos", "too many files are open"}},
    {ENOMEM, CausaFallo::Otra, {"no queda memoria libre", "there is no free memory left"}},
    {EFBIG, CausaFallo::Otra, {"el fichero pasa del tamaño permitido", "the file exceeds the size allowed"}},
    {EXDEV,
     CausaFallo::Otra,
     {"el origen y el destino están en discos distintos",
      "the source and the target are on different disks"}},
    {ENOEXEC,
     CausaFallo::Otra,
     {"no es un programa que este sistema pueda ejecutar", "it is not a program this system can run"}},
    {EAGAIN, CausaFallo::Otra, {"no está disponible en este momento", "it is not available at the moment"}},
    {EINTR, CausaFallo::Otra, {"la operación se ha interrumpido", "the operation was interrupted"}},
    {EINVAL,
     CausaFallo::Otra,
     {"el sistema no admite ese nombre o esa operación",
      "the system does not accept that name or that operation"}},
    {ENXIO, CausaFallo::Otra, {"el dispositivo no está disponible", "the device is not available"}},
    {ENODEV, CausaFallo::Otra, {"el dispositivo no está disponible", "the device is not available"}},
#ifdef ESTALE
    {ESTALE,
     CausaFallo::Otra,
     {"la unidad de red ya no está disponible", "the network drive is no longer available"}},
#endif
#ifdef ETIMEDOUT
    {ETIMEDOUT,
     CausaFallo::Otra,
     {"el disco o la red no han contestado a tiempo", "the disk or the network did not answer in time"}},
#endif
};

// One slot per text of kFijos, built on first use; an empty slot means the built-in text stands.
std::array<QString, kNumTextos>& deFichero() {
  static std::array<QString, kNumTextos> t;
  return t;
}

// Text i: the language file's when given, else the built-in pair in the language in force; i must
// lie in 0 to kNumTextos-1.
QString texto(int i) {
  const QString& f = deFichero()[static_cast<size_t>(i)];
  return f.isEmpty() ? Idioma::Elige(kFijos[static_cast<size_t>(i)].es, kFijos[static_cast<size_t>(i)].en)
                     : f;
}

// Causes follow the five actions in kFijos, so the index is the Borrar slot plus the cause's
// offset from SinEspacio plus one: SinEspacio gives 4+1-1+1 = 5 and Otra gives 4+7-1+1 = 11, the
// last text. Ninguna is read as Otra, since its offset would land on the Borrar action.
QString textoCausa(CausaFallo c) {
  if (c == CausaFallo::Ninguna) c = CausaFallo::Otra;
  return texto(static_cast<int>(AccionFichero::Borrar) + static_cast<int>(c) -
               static_cast<int>(CausaFallo::SinEspacio) + 1);
}

const FilaMotivo* buscaMotivo(int numero) {
  for (const FilaMotivo& m : kMotivos)
    if (m.numero == numero) return &m;
  return nullptr;
}

}  // namespace

// An empty list leaves every slot empty, so each text falls back to kFijos.
void PonFijos() { Pon({}); }

void Pon(const QList<QByteArray>& desdeFichero) {
  for (int i = 0; i < kNumTextos; ++i) {
    // Every slot is rewritten: one beyond the list, or blank after trimming, is emptied and so
    // returns to the built-in text.
    const QByteArray t = i < desdeFichero.size() ? desdeFichero[i].trimmed() : QByteArray();
    deFichero()[static_cast<size_t>(i)] = t.isEmpty() ? QString() : Texto1252::aUnicode(t);
  }
}

// Numbers outside the table count as Otra.
CausaFallo CausaDe(int e) {
  const FilaMotivo* m = buscaMotivo(e);
  return m ? m->causa : CausaFallo::Otra;
}

QString Motivo(int e) {
  const auto* m = buscaMotivo(e);
  if (!m) return Idioma::Elige("error %1 del sistema", "system error %1").arg(e);
  // Rows without words, such as ENOSPC, take their cause's text, which a language file may have
  // replaced.
  if (!m->texto.es) return textoCausa(m->causa);
  return Idioma::Elige(m->texto.es, m->texto.en);
}

QString Consejo(AccionFichero accion, const QString& ruta, CausaFallo causa) {
  // The folder holding the path, in native separators: for /datos/a.txt it is /datos.
  const QString carpeta = QDir::toNativeSeparators(QFileInfo(ruta).absolutePath());
  switch (causa) {
    case CausaFallo::SinEspacio:
      return Idioma::Elige("Libere espacio en el disco y vuelva a intentarlo.",
                           "Free some space on the disk and try again.");
    // Reading asks for read access; every other action asks for write access.
    case CausaFallo::SinPermiso:
      if (accion == AccionFichero::Leer)
        return Idioma::Elige("Pida a quien administre el equipo permiso de lectura en la carpeta %1.",
                             "Ask whoever administers this computer for read access to the folder %1.")
            .arg(carpeta);
      return Idioma::Elige("Pida a quien administre el equipo permiso de escritura en la carpeta %1.",
                           "Ask whoever administers this computer for write access to the folder %1.")
          .arg(carpeta);
    case CausaFallo::SoloLectura:
      return Idioma::Elige(
                 "Pida a quien administre el equipo permiso de escritura en la carpeta %1, o "
                 "instale la suite en una carpeta donde se pueda escribir.",
                 "Ask whoever administers this computer for write access to the folder %1, or "
                 "install the suite in a folder that can be written to.")
          .arg(carpeta);
    // FaltaCarpeta, FaltaFichero, DestinoExiste, Otra and Ninguna give no advice, so Mensaje adds
    // no second line.
    default:
      return {};
  }
}

QString Mensaje(AccionFichero accion, const QString& ruta, CausaFallo causa, int numeroError) {
  // A missing cause is told as Otra.
  const CausaFallo c = causa == CausaFallo::Ninguna ? CausaFallo::Otra : causa;
  // A number that the caller told as another cause (a missing file whose folder is missing)
  // gives way to that cause.
  const QString motivo = numeroError != 0 && CausaDe(numeroError) == c ? Motivo(numeroError) : textoCausa(c);
  // E.g. Escribir on a full disk with ENOSPC: CausaDe gives SinEspacio, which matches, and Motivo
  // gives that cause's text, so the line reads "No se puede escribir el fichero <path>: no queda
  // espacio en el disco".
  QString m =
      texto(static_cast<int>(accion)) + ' ' + QDir::toNativeSeparators(ruta) + QStringLiteral(": ") + motivo;
  // The period closes the reason only when advice follows on its own line.
  if (const QString consejo = Consejo(accion, ruta, c); !consejo.isEmpty())
    m += QStringLiteral(".\n") + consejo;
  return m;
}

}  // namespace TextosFallo
