#pragma once

#include <QString>
#include <chrono>

#include "platform/Resultado.h"

// An advisory lock on a lock file beside a shared file, held from toma() until suelta() or
// the end of the object. It is a record lock of the system (fcntl on POSIX, LockFileEx on
// Windows): it works between processes on a local disk and on a network share, and the
// system drops it when its holder ends, so a program that is killed never leaves the file
// locked. The lock file itself is never removed: removing it would let a second program
// lock a new file while the first still holds the old one.
class CerrojoFichero {
 public:
  explicit CerrojoFichero(QString rutaCerrojo) : ruta_(std::move(rutaCerrojo)) {}
  ~CerrojoFichero() { suelta(); }
  CerrojoFichero(const CerrojoFichero&) = delete;
  CerrojoFichero& operator=(const CerrojoFichero&) = delete;

  // Waits up to `espera` for the lock. CodigoError::FicheroOcupado when another holder
  // keeps it that long; CodigoError::CarpetaSoloLectura when the lock file cannot be made or
  // opened for writing for lack of permission or on a read-only file system; another code
  // when it cannot be opened or locked for another reason.
  Resultado toma(std::chrono::milliseconds espera);
  void suelta();
  bool tomado() const { return descriptor_ >= 0; }

 private:
  QString ruta_;
  long long descriptor_ = -1;
};
