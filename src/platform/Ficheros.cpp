#include "platform/Ficheros.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "platform/Texto1252.h"
#include "platform/TextosFallo.h"

namespace Ficheros {

namespace {

// Temporary files of our whole-file writes: "." and the target's name, the mark and six
// random letters or digits. No ID or name of the suite begins with a dot.
const QString kMarcaTemporal = QStringLiteral(".zeltmp-");
constexpr int kLargoAzar = 6;
// A save takes far less; a temporary file older than this was left by a save that died.
constexpr qint64 kSegundosTemporalViejo = 30 * 60;

// A failure's cause, with the system's error number when the system gave one: the message
// tells the number's own reason.
struct Causa {
  Causa(CausaFallo c, int n = 0) : causa(c), numero(n) {}  // NOLINT: a bare cause has no number
  CausaFallo causa;
  int numero;
};

Resultado fallo(CodigoError c, AccionFichero a, const QString& ruta, Causa causa) {
  return Resultado::Error(c, TextosFallo::Mensaje(a, ruta, causa.causa, causa.numero), causa.causa);
}

// The cause of the system error just reported, from the error number taken right after the
// failed call; a missing file whose folder is missing too is told as the folder.
Causa causaDe(int numeroError, const QString& ruta) {
  const CausaFallo c = TextosFallo::CausaDe(numeroError);
  if (c == CausaFallo::FaltaFichero && !QFileInfo(QFileInfo(ruta).absolutePath()).isDir())
    return CausaFallo::FaltaCarpeta;
  return {c, numeroError};
}

QString nombreTemporal(const QString& carpeta, const QString& nombre) {
  QString azar;
  static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int i = 0; i < kLargoAzar; ++i)
    azar += QChar(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)]);
  // Kept short of the system's limit on the length of a name.
  return carpeta + '.' + nombre.left(100) + kMarcaTemporal + azar;
}

bool sincroniza(QFile& f) {
  if (!f.flush()) return false;
#ifdef Q_OS_UNIX
  return ::fsync(f.handle()) == 0;
#else
  return true;
#endif
}

// Replaces the target at once: readers see the old file or the new one, never a mix.
bool reemplaza(const QString& desde, const QString& hasta) {
#ifdef Q_OS_WIN
  return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(desde).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(hasta).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
  return std::rename(QFile::encodeName(desde).constData(), QFile::encodeName(hasta).constData()) == 0;
#endif
}

bool esTemporal(const QString& nombre) {
  const qsizetype marca = nombre.lastIndexOf(kMarcaTemporal);
  return nombre.startsWith('.') && marca > 0 && nombre.size() == marca + kMarcaTemporal.size() + kLargoAzar;
}

// Our own temporary files (or folders) that a save left when it died; those of a save still
// running are young.
void borraTemporalesViejos(const QString& carpeta, QDir::Filter clase) {
  const QDir d(carpeta);
  const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-kSegundosTemporalViejo);
  const QStringList nombres =
      d.entryList({'*' + kMarcaTemporal + '*'}, clase | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDir::Unsorted);
  for (const QString& n : nombres) {
    if (!esTemporal(n)) continue;
    const QFileInfo i(d.filePath(n));
    if (i.lastModified().toUTC() >= limite) continue;
    if (clase == QDir::Dirs)
      QDir(i.filePath()).removeRecursively();
    else
      QFile::remove(i.filePath());
  }
}

// Renames a folder into place; a folder already there with anything in it is kept.
bool renombraCarpeta(const QString& desde, const QString& hasta) {
  return std::rename(QFile::encodeName(desde).constData(), QFile::encodeName(hasta).constData()) == 0;
}

// The Windows-1252 text of a system name: the bytes themselves when they are plain ASCII or
// not valid UTF-8, else the UTF-8 text converted into `convertido`.
QByteArrayView nombreLogico(QByteArrayView sistema, QByteArray& convertido) {
  // Eight bytes at a time: a folder of thousands of names is listed at every search.
  const char* c = sistema.data();
  const qsizetype n = sistema.size();
  quint64 altos = 0;
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    quint64 ocho;
    std::memcpy(&ocho, c + i, sizeof ocho);
    altos |= ocho;
  }
  for (; i < n; ++i) altos |= static_cast<unsigned char>(c[i]);
  const bool ascii = (altos & 0x8080808080808080ull) == 0;
  if (ascii || !sistema.isValidUtf8()) return sistema;
  convertido = Texto1252::desdeUnicode(QString::fromUtf8(sistema));
  return convertido;
}

}  // namespace

QByteArray nombreSistema(const QByteArray& nombre) { return QFile::encodeName(Texto1252::aUnicode(nombre)); }

QString ruta(const QString& carpeta, const QByteArray& nombre) {
  QString c = carpeta;
  if (!c.endsWith('/')) c += '/';
  return c + Texto1252::aUnicode(nombre);
}

bool existeCarpeta(const QString& r) { return QFileInfo(r).isDir(); }
bool existeFichero(const QString& r) {
  // Told by opening it, as a reader would: a file that another program is replacing is
  // never missing.
  const int fd = ::open(QFile::encodeName(r).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno != ENOENT && errno != ENOTDIR && QFileInfo(r).isFile();
  struct stat e {};
  const bool fichero = ::fstat(fd, &e) == 0 && S_ISREG(e.st_mode);
  ::close(fd);
  return fichero;
}

Resultado creaCarpeta(const QString& r) {
  errno = 0;
  if (QDir().mkpath(r)) return Resultado::Bien();
  const int e = errno;
  if (QFileInfo(r).exists())
    return fallo(CodigoError::CarpetaNoCreada, AccionFichero::CrearCarpeta, r, CausaFallo::DestinoExiste);
  return fallo(CodigoError::CarpetaNoCreada, AccionFichero::CrearCarpeta, r, causaDe(e, r));
}

Resultado recorreFicheros(const QString& carpeta, const VisitaFichero& visita) {
  DIR* d = ::opendir(QFile::encodeName(carpeta).constData());
  if (!d) {
    const int numero = errno;
    return fallo(numero == ENOENT ? CodigoError::FicheroNoExiste : CodigoError::FicheroIlegible,
                 AccionFichero::Leer, carpeta,
                 numero == ENOENT ? CausaFallo::FaltaCarpeta : causaDe(numero, carpeta));
  }
  const int fd = ::dirfd(d);
  QByteArray convertido;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) break;
    const char* n = e->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    bool esFichero = e->d_type == DT_REG;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      // A link counts when it leads to a file; a system that gives no type is asked.
      struct stat st;
      esFichero = ::fstatat(fd, n, &st, 0) == 0 && S_ISREG(st.st_mode);
    }
    if (!esFichero) continue;
    const QByteArrayView sistema(n, static_cast<qsizetype>(std::strlen(n)));
    visita(nombreLogico(sistema, convertido), sistema);
  }
  const int numero = errno;
  ::closedir(d);
  if (numero != 0)
    return fallo(CodigoError::FicheroIlegible, AccionFichero::Leer, carpeta, causaDe(numero, carpeta));
  return Resultado::Bien();
}

QList<FicheroCarpeta> listaFicheros(const QString& carpeta) {
  QList<FicheroCarpeta> r;
  recorreFicheros(carpeta, [&r](QByteArrayView nombre, QByteArrayView sistema) {
    const QByteArray s = sistema.toByteArray();
    // A plain name shares its bytes.
    r.append({nombre.data() == sistema.data() ? s : nombre.toByteArray(), s});
  });
  return r;
}

QList<QByteArray> listaNombres(const QString& carpeta) {
  QList<QByteArray> r;
  recorreFicheros(carpeta, [&r](QByteArrayView nombre, QByteArrayView) { r.append(nombre.toByteArray()); });
  return r;
}

Resultado renombra(const QString& desde, const QString& hasta) {
  if (QFileInfo::exists(hasta))
    return fallo(CodigoError::EscrituraFallida, AccionFichero::Renombrar, desde, CausaFallo::DestinoExiste);
  errno = 0;
  if (QFile::rename(desde, hasta)) return Resultado::Bien();
  return fallo(CodigoError::EscrituraFallida, AccionFichero::Renombrar, desde, causaDe(errno, desde));
}

namespace {

// The system path of a listed file, in a buffer of the thread that its next call reuses: a
// listing opens every file of one folder, whose system bytes are converted once.
const char* caminoEnUso(const QString& carpeta, const FicheroCarpeta& fichero) {
  thread_local QString ultimaCarpeta;
  thread_local std::string camino;
  thread_local size_t largoCarpeta = 0;
  if (carpeta != ultimaCarpeta || ultimaCarpeta.isNull()) {
    const QByteArray c = QFile::encodeName(carpeta);
    camino.assign(c.constData(), static_cast<size_t>(c.size()));
    if (camino.empty() || camino.back() != '/') camino += '/';
    largoCarpeta = camino.size();
    ultimaCarpeta = carpeta;
  }
  camino.resize(largoCarpeta);
  camino.append(fichero.NombreSistema.constData(), static_cast<size_t>(fichero.NombreSistema.size()));
  return camino.c_str();
}

QByteArray caminoSistema(const QString& carpeta, const FicheroCarpeta& fichero) {
  return QByteArray(caminoEnUso(carpeta, fichero));
}

SelloFichero selloDe(const struct stat& e) {
  SelloFichero s;
  s.dispositivo = static_cast<qint64>(e.st_dev);
  s.nodo = static_cast<qint64>(e.st_ino);
  s.tamano = static_cast<qint64>(e.st_size);
#ifdef Q_OS_UNIX
  s.modificado = static_cast<qint64>(e.st_mtim.tv_sec) * 1000000000 + e.st_mtim.tv_nsec;
  s.cambiado = static_cast<qint64>(e.st_ctim.tv_sec) * 1000000000 + e.st_ctim.tv_nsec;
#else
  s.modificado = static_cast<qint64>(e.st_mtime);
  s.cambiado = static_cast<qint64>(e.st_ctime);
#endif
  return s;
}

}  // namespace

std::optional<FicheroCarpeta> cambiaComienzo(const FicheroCarpeta& fichero, char separador,
                                             const QByteArray& comienzo) {
  // The separador is ASCII: in UTF-8 and in Windows-1252 alike it is that byte and no part of
  // another character.
  const qsizetype enNombre = fichero.Nombre.indexOf(separador);
  const qsizetype enSistema = fichero.NombreSistema.indexOf(separador);
  if (enNombre < 0 || enSistema < 0) return std::nullopt;
  const bool unicode = QByteArrayView(fichero.NombreSistema).isValidUtf8();
  return FicheroCarpeta{
      comienzo + fichero.Nombre.sliced(enNombre),
      (unicode ? nombreSistema(comienzo) : comienzo) + fichero.NombreSistema.sliced(enSistema)};
}

Resultado renombra(const QString& carpeta, const FicheroCarpeta& desde, const FicheroCarpeta& hasta) {
  const QString mostrada = ruta(carpeta, desde.Nombre);
  const QByteArray destino = caminoSistema(carpeta, hasta);
  struct stat info;
  if (::lstat(destino.constData(), &info) == 0)
    return fallo(CodigoError::EscrituraFallida, AccionFichero::Renombrar, mostrada,
                 CausaFallo::DestinoExiste);
  if (::rename(caminoSistema(carpeta, desde).constData(), destino.constData()) == 0) return Resultado::Bien();
  const int numero = errno;
  return fallo(CodigoError::EscrituraFallida, AccionFichero::Renombrar, mostrada, causaDe(numero, mostrada));
}

Resultado borra(const QString& carpeta, const FicheroCarpeta& fichero) {
  if (::unlink(caminoSistema(carpeta, fichero).constData()) == 0 || errno == ENOENT) return Resultado::Bien();
  const int numero = errno;
  const QString mostrada = ruta(carpeta, fichero.Nombre);
  return fallo(CodigoError::EscrituraFallida, AccionFichero::Borrar, mostrada, causaDe(numero, mostrada));
}

bool SelloFichero::asentado() const {
  // Far more than any step of the file times.
  constexpr qint64 kMargenNs = 1000000000;
  return cambiado + kMargenNs < QDateTime::currentMSecsSinceEpoch() * 1000000;
}

std::optional<SelloFichero> sello(const QString& carpeta, const FicheroCarpeta& fichero) {
  struct stat e {};
  if (::stat(caminoEnUso(carpeta, fichero), &e) != 0) return std::nullopt;
  return selloDe(e);
}

namespace {

// Reads a file whole by its system path. Whether it is there is told by the opening itself:
// a file being replaced by another program (a new file renamed over it) is always there,
// while a separate look before the opening can miss it at the moment of the rename.
// `mostrada` gives the path as a message shows it, built only for a failure: a listing
// reads thousands of files.
template <class Mostrada>
Resultado leeCamino(const char* camino, const Mostrada& mostrada, QByteArray& datos, SelloFichero* sello) {
  const int fd = ::open(camino, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int numero = errno;
    if (numero == ENOENT)
      return fallo(CodigoError::FicheroNoExiste, AccionFichero::Leer, mostrada(),
                   causaDe(numero, mostrada()));
    return fallo(CodigoError::FicheroIlegible, AccionFichero::Leer, mostrada(), causaDe(numero, mostrada()));
  }
  auto falla = [&](int numero) {
    ::close(fd);
    return fallo(CodigoError::FicheroIlegible, AccionFichero::Leer, mostrada(), causaDe(numero, mostrada()));
  };
  struct stat e {};
  if (::fstat(fd, &e) != 0) return falla(errno);
  if (sello) *sello = selloDe(e);
  // Read straight into bytes of the file's size and one more. A read that stops at the
  // stamped size, short of that extra byte, has the whole file as stamped: no other read
  // is needed to find the end. A file that has grown fills the extra byte and is read on
  // to its end, as is one whose size the system does not give.
  const qsizetype tamano = std::max<qsizetype>(0, static_cast<qsizetype>(e.st_size));
  // The caller's bytes are filled again when nothing else holds them and they have room: a
  // listing reads thousands of files, one after the other, into the same bytes.
  QByteArray r;
  if (datos.isDetached() && datos.capacity() > tamano) {
    r.swap(datos);
    r.resize(tamano + 1);
  } else {
    r = QByteArray(tamano + 1, Qt::Uninitialized);
  }
  qsizetype hecho = 0;
  for (;;) {
    if (hecho == r.size()) r.resize(r.size() * 2);
    const ssize_t n = ::read(fd, r.data() + hecho, static_cast<size_t>(r.size() - hecho));
    if (n < 0) {
      if (errno == EINTR) continue;
      return falla(errno);
    }
    if (n == 0) break;
    hecho += n;
    if (hecho == tamano) break;
  }
  ::close(fd);
  r.truncate(hecho);
  datos = std::move(r);
  return Resultado::Bien();
}

}  // namespace

Resultado lee(const QString& r, QByteArray& datos) {
  const QByteArray camino = QFile::encodeName(r);
  return leeCamino(
      camino.constData(), [&r] { return r; }, datos, nullptr);
}

Resultado lee(const QString& carpeta, const FicheroCarpeta& fichero, QByteArray& datos, SelloFichero* sello) {
  return leeCamino(
      caminoEnUso(carpeta, fichero), [&] { return ruta(carpeta, fichero.Nombre); }, datos, sello);
}

Resultado graba(const QString& r, const QByteArray& datos) {
  auto falla = [&r](Causa c) { return fallo(CodigoError::EscrituraFallida, AccionFichero::Escribir, r, c); };
  const QFileInfo destino(r);
  const QString carpeta = destino.absolutePath() + '/';
  if (!QFileInfo(carpeta).isDir()) return falla(CausaFallo::FaltaCarpeta);
  if (destino.exists() && !destino.isFile()) return falla(CausaFallo::DestinoExiste);
  if (destino.exists() && !destino.isWritable()) return falla(CausaFallo::SoloLectura);
  borraTemporalesViejos(carpeta, QDir::Files);

  // Written beside the target and renamed over it; never written in place, so that a save
  // that dies part-way leaves the old file whole.
  QFile t;
  int intentos = 0;
  for (;;) {
    t.setFileName(nombreTemporal(carpeta, destino.fileName()));
    errno = 0;
    // Unbuffered, so that a write the system cuts short (no space, a size limit) is seen
    // here and not lost in a buffer.
    if (t.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
    const int e = errno;
    if (e != EEXIST || ++intentos == 10) return falla(causaDe(e, r));
  }
  auto abandona = [&t, &falla](int e) {
    t.close();
    t.remove();
    return falla({TextosFallo::CausaDe(e), e});
  };
  if (destino.exists()) t.setPermissions(destino.permissions());
  errno = 0;
  if (t.write(datos) != datos.size() || !sincroniza(t)) return abandona(errno);
  t.close();
  if (t.error() != QFileDevice::NoError) return abandona(errno);
  errno = 0;
  if (!reemplaza(t.fileName(), r)) return abandona(errno);
  return Resultado::Bien();
}

Resultado creaCarpetaEntera(const QString& r, const std::function<Resultado(const QString&)>& llena) {
  const QFileInfo destino(QDir::cleanPath(r));
  const QString padre = destino.absolutePath() + '/';
  borraTemporalesViejos(padre, QDir::Dirs);
  const QString temporal = nombreTemporal(padre, destino.fileName());
  // The temporary folder is ours: a failure names the folder the user asked for.
  auto nombraDestino = [&](Resultado x) {
    x.mensaje.replace(QDir::toNativeSeparators(temporal), QDir::toNativeSeparators(destino.filePath()));
    return x;
  };
  if (Resultado x = creaCarpeta(temporal); !x) return nombraDestino(x);
  auto quita = [&temporal] { QDir(temporal).removeRecursively(); };
  if (Resultado x = llena(temporal + '/'); !x) {
    quita();
    return nombraDestino(x);
  }
  errno = 0;
  if (renombraCarpeta(temporal, destino.filePath())) return Resultado::Bien();
  const int e = errno;
  quita();
  // Made meanwhile by another program: that one stands.
  if (QFileInfo(destino.filePath()).isDir()) return Resultado::Bien();
  return fallo(CodigoError::CarpetaNoCreada, AccionFichero::CrearCarpeta, r, causaDe(e, r));
}

Resultado anade(const QString& r, const QByteArray& datos) {
  QFile f(r);
  errno = 0;
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
    return fallo(CodigoError::EscrituraFallida, AccionFichero::Escribir, r, causaDe(errno, r));
  const qint64 antes = f.size();
  errno = 0;
  if (f.write(datos) == datos.size()) return Resultado::Bien();
  const Causa causa = causaDe(errno, r);
  // A record written in part would join the next one: the file goes back to its size.
  f.resize(antes);
  return fallo(CodigoError::EscrituraFallida, AccionFichero::Escribir, r, causa);
}

Resultado borra(const QString& r) {
  errno = 0;
  if (!QFile::exists(r) || QFile::remove(r)) return Resultado::Bien();
  return fallo(CodigoError::EscrituraFallida, AccionFichero::Borrar, r, causaDe(errno, r));
}

Resultado sincronizaCarpeta(const QString& r) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(r).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    return fallo(CodigoError::EscrituraFallida, AccionFichero::Escribir, r, causaDe(e, r));
  }
  // Some file systems cannot flush a folder and say so; what they keep is all there is.
  const bool hecho = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  const int e = errno;
  ::close(fd);
  if (!hecho) return fallo(CodigoError::EscrituraFallida, AccionFichero::Escribir, r, causaDe(e, r));
#else
  Q_UNUSED(r);
#endif
  return Resultado::Bien();
}

QString rutaCorta(const QString& ruta) { return QFileInfo(ruta).isFile() ? ruta : QString(); }

}  // namespace Ficheros
