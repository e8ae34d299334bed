/*
 * Holds an exclusive lock on a lock file, so that one holder at a time changes the file it guards,
 * whether in this process or at another station. toma opens or creates the lock file, then tries
 * the lock every kPausaMs until the wait runs out. While the lock is held, the open descriptor
 * stays in descriptor_, and suelta closes it to let go. The open, try and close steps have one
 * version for Windows and one for other systems, and every failure becomes a Resultado that names
 * both files.
 */
#include "platform/CerrojoFichero.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "platform/Idioma.h"
#include "platform/TextosFallo.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr int kPausaMs = 20;

// The file a lock file guards: its path without the lock file's extension.
QString guardado(const QString& cerrojo) {
  // For "registro.lock" the guarded file is "registro"; a path without ".lock" is named as it
  // stands.
  return cerrojo.endsWith(QLatin1String(".lock")) ? cerrojo.chopped(5) : cerrojo;
}

// A lock file that cannot be made for want of the right to write in its folder: the folder
// is read-only, for this user or for everyone.
bool esSoloLectura(int numero) {
#ifdef Q_OS_WIN
  return numero == ERROR_ACCESS_DENIED || numero == ERROR_WRITE_PROTECT;
#else
  return numero == EACCES || numero == EPERM || numero == EROFS;
#endif
}

Resultado errorCerrojo(CodigoError c, const QString& ruta, int numero) {
#ifdef Q_OS_WIN
  // On Windows only the error number is shown, and the cause is left as Otra, so the advice is the
  // general one.
  const QString motivo = Idioma::Elige("error %1 del sistema", "system error %1").arg(numero);
  const CausaFallo causa = CausaFallo::Otra;
#else
  const QString motivo = TextosFallo::Motivo(numero);
  const CausaFallo causa = TextosFallo::CausaDe(numero);
#endif
  QString m = Idioma::Elige("No se puede reservar %1 para cambiarlo (fichero de bloqueo %2): %3.",
                            "%1 cannot be reserved to change it (lock file %2): %3.")
                  .arg(QDir::toNativeSeparators(guardado(ruta)), QDir::toNativeSeparators(ruta), motivo);
  if (const QString consejo = TextosFallo::Consejo(AccionFichero::Escribir, ruta, causa); !consejo.isEmpty())
    m += '\n' + consejo;
  return Resultado::Error(c, m, causa);
}

Resultado ocupado(const QString& ruta) {
  return Resultado::Error(
      CodigoError::FicheroOcupado,
      Idioma::Elige("%1 está en uso en otro puesto o por otro programa (fichero de bloqueo %2). Vuelva a "
                    "intentarlo dentro de unos segundos.",
                    "%1 is in use at another station or by another program (lock file %2). Try again in a "
                    "few seconds.")
          .arg(QDir::toNativeSeparators(guardado(ruta)), QDir::toNativeSeparators(ruta)));
}

#ifdef Q_OS_WIN

long long abre(const QString& ruta, int& numero) {
  // OPEN_ALWAYS makes the file when it is missing. Every share mode lets others open it at the
  // same time, since the lock, not the open, does the excluding.
  HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(ruta.utf16()), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    numero = static_cast<int>(GetLastError());
    return -1;
  }
  return reinterpret_cast<long long>(h);
}

// 1 locked, 0 held by another, -1 error.
int intenta(long long d, int& numero) {
  // The lock covers one byte at offset 0 and fails at once instead of waiting, so the loop in toma
  // controls the wait.
  OVERLAPPED o{};
  if (LockFileEx(reinterpret_cast<HANDLE>(d), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &o))
    return 1;
  const DWORD e = GetLastError();
  if (e == ERROR_LOCK_VIOLATION || e == ERROR_IO_PENDING) return 0;
  numero = static_cast<int>(e);
  return -1;
}

void cierra(long long d) { CloseHandle(reinterpret_cast<HANDLE>(d)); }

#else

long long abre(const QString& ruta, int& numero) {
  // O_CLOEXEC keeps the descriptor from being inherited by programs this process runs.
  const int d = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (d < 0) numero = errno;
  return d;
}

int intenta(long long d, int& numero) {
  struct flock f {};
  // l_start and l_len left at zero lock the whole file.
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  // A lock of the open file rather than of the process: two holders in one process
  // exclude each other too, and closing another descriptor of the file does not drop it.
  if (::fcntl(static_cast<int>(d), F_OFD_SETLK, &f) == 0) return 1;
  // EINVAL means the system has no such lock, so the process lock below is tried instead.
  if (errno != EINVAL) {
    if (errno == EACCES || errno == EAGAIN) return 0;
    numero = errno;
    return -1;
  }
#endif
  if (::fcntl(static_cast<int>(d), F_SETLK, &f) == 0) return 1;
  if (errno == EACCES || errno == EAGAIN) return 0;
  numero = errno;
  return -1;
}

void cierra(long long d) { ::close(static_cast<int>(d)); }

#endif

}  // namespace

Resultado CerrojoFichero::toma(std::chrono::milliseconds espera) {
  // A lock already held is kept, and the file is not opened again.
  if (tomado()) return Resultado::Bien();
  int numero = 0;
  const long long d = abre(ruta_, numero);
  if (d < 0)
    return errorCerrojo(
        esSoloLectura(numero) ? CodigoError::CarpetaSoloLectura : CodigoError::EscrituraFallida, ruta_,
        numero);
  const QDeadlineTimer limite(espera);
  for (;;) {
    const int r = intenta(d, numero);
    if (r > 0) {
      descriptor_ = d;
      return Resultado::Bien();
    }
    if (r < 0) {
      cierra(d);
      return errorCerrojo(CodigoError::EscrituraFallida, ruta_, numero);
    }
    // The deadline is checked after a try, so a zero wait still tries once.
    if (limite.hasExpired()) {
      cierra(d);
      return ocupado(ruta_);
    }
    QThread::msleep(kPausaMs);
  }
}

void CerrojoFichero::suelta() {
  if (!tomado()) return;
  // Closing the lock file's descriptor drops the lock.
  cierra(descriptor_);
  descriptor_ = -1;
}
