#include "platform/CerrojoFichero.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#endif

namespace {

constexpr int kPausaMs = 20;

Resultado errorCerrojo(CodigoError c, const QString& ruta, const QString& causa) {
  return Resultado::Error(
      c, QStringLiteral("No se puede bloquear %1: %2").arg(QDir::toNativeSeparators(ruta), causa));
}

#ifdef Q_OS_WIN

long long abre(const QString& ruta, QString& causa, bool& soloLectura) {
  HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(ruta.utf16()), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    soloLectura = e == ERROR_ACCESS_DENIED || e == ERROR_WRITE_PROTECT;
    causa = QStringLiteral("error %1").arg(e);
    return -1;
  }
  return reinterpret_cast<long long>(h);
}

// 1 locked, 0 held by another, -1 error.
int intenta(long long d, QString& causa) {
  OVERLAPPED o{};
  if (LockFileEx(reinterpret_cast<HANDLE>(d), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &o))
    return 1;
  const DWORD e = GetLastError();
  if (e == ERROR_LOCK_VIOLATION || e == ERROR_IO_PENDING) return 0;
  causa = QStringLiteral("error %1").arg(e);
  return -1;
}

void cierra(long long d) { CloseHandle(reinterpret_cast<HANDLE>(d)); }

#else

long long abre(const QString& ruta, QString& causa, bool& soloLectura) {
  const int d = ::open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (d < 0) {
    const int e = errno;
    soloLectura = e == EACCES || e == EPERM || e == EROFS;
    causa = QString::fromLocal8Bit(strerror(e));
  }
  return d;
}

int intenta(long long d, QString& causa) {
  struct flock f {};
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  // A lock of the open file rather than of the process: two holders in one process
  // exclude each other too, and closing another descriptor of the file does not drop it.
  if (::fcntl(static_cast<int>(d), F_OFD_SETLK, &f) == 0) return 1;
  if (errno != EINVAL) {
    if (errno == EACCES || errno == EAGAIN) return 0;
    causa = QString::fromLocal8Bit(strerror(errno));
    return -1;
  }
#endif
  if (::fcntl(static_cast<int>(d), F_SETLK, &f) == 0) return 1;
  if (errno == EACCES || errno == EAGAIN) return 0;
  causa = QString::fromLocal8Bit(strerror(errno));
  return -1;
}

void cierra(long long d) { ::close(static_cast<int>(d)); }

#endif

}  // namespace

Resultado CerrojoFichero::toma(std::chrono::milliseconds espera) {
  if (tomado()) return Resultado::Bien();
  QString causa;
  bool soloLectura = false;
  const long long d = abre(ruta_, causa, soloLectura);
  if (d < 0)
    return errorCerrojo(soloLectura ? CodigoError::CarpetaSoloLectura : CodigoError::EscrituraFallida, ruta_,
                        causa);
  const QDeadlineTimer limite(espera);
  for (;;) {
    const int r = intenta(d, causa);
    if (r > 0) {
      descriptor_ = d;
      return Resultado::Bien();
    }
    if (r < 0) {
      cierra(d);
      return errorCerrojo(CodigoError::EscrituraFallida, ruta_, causa);
    }
    if (limite.hasExpired()) {
      cierra(d);
      return errorCerrojo(CodigoError::FicheroOcupado, ruta_,
                          QStringLiteral("otro programa lo tiene bloqueado"));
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
