#pragma once

#include <fcntl.h>
#include <ftw.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "SuiteTemporal.h"

// While alive, one folder of a temporary suite is seen as by a user without write access to
// it, and the rest of the suite as that user's own: by this thread, or by the programs
// started through orden(). Rights do not stop the administrator, who runs the tests in CI:
// there the suite becomes the unprivileged user nobody's, the folder with what it holds
// stays the administrator's, and this thread takes nobody's identity for its file accesses
// (setfsuid, which no other thread follows) while programs are started as nobody (setpriv).
// Any other user only takes the write rights off the folder.
class CarpetaSoloLectura {
 public:
  static constexpr uid_t kNadie = 65534;
  enum class Para { EstaHebra, Programas };

  CarpetaSoloLectura(const SuiteTemporal& s, const QString& relativa, Para para = Para::EstaHebra)
      : raiz_(QFile::encodeName(s.raiz())), carpeta_(QFile::encodeName(s.ruta(relativa))), para_(para) {
    if (!administrador()) {
      ::chmod(carpeta_.constData(), 0555);
    } else {
      ::chmod(raiz_.constData(), 0755);
      propietario(raiz_, kNadie, carpeta_);
      if (para_ == Para::EstaHebra) {
        ::setfsgid(kNadie);
        ::setfsuid(kNadie);
      } else if (QStandardPaths::findExecutable("setpriv").isEmpty()) {
        porQue_ = "setpriv, to start a program as nobody, is missing";
        return;
      }
    }
    // The proof: nothing can be made in the folder.
    const QByteArray prueba = carpeta_ + "/.prueba-escritura";
    bool escrito = false;
    if (para_ == Para::Programas) {
      QProcess p;
      const QStringList o = orden("touch");
      p.start(o.first(), o.mid(1) + QStringList{QFile::decodeName(prueba)});
      escrito = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    } else if (const int fd = ::open(prueba.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644); fd >= 0) {
      ::close(fd);
      escrito = true;
    }
    ::unlink(prueba.constData());
    if (escrito) porQue_ = "the folder could still be written";
  }
  ~CarpetaSoloLectura() {
    if (!administrador()) {
      ::chmod(carpeta_.constData(), 0755);
      return;
    }
    if (para_ == Para::EstaHebra) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
    propietario(raiz_, 0, {});
  }
  CarpetaSoloLectura(const CarpetaSoloLectura&) = delete;
  CarpetaSoloLectura& operator=(const CarpetaSoloLectura&) = delete;

  // Where the folder could still be written, why (a test then skips, saying so).
  bool valida() const { return porQue_.isEmpty(); }
  QString porQueNo() const { return porQue_; }
  // The program and its arguments that start `programa` as that user.
  QStringList orden(const QString& programa) const {
    if (!administrador()) return {programa};
    return {QStandardPaths::findExecutable("setpriv"),
            "--reuid=65534",
            "--regid=65534",
            "--clear-groups",
            "--",
            programa};
  }

 private:
  static bool administrador() { return ::geteuid() == 0; }
  // Every file and folder under `raiz` gets the owner `uid`, except `salvo` and what it holds.
  static void propietario(const QByteArray& raiz, uid_t uid, const QByteArray& salvo) {
    static thread_local uid_t dueno;
    static thread_local QByteArray excluida;
    dueno = uid;
    excluida = salvo;
    ::nftw(
        raiz.constData(),
        [](const char* ruta, const struct stat*, int, struct FTW*) {
          const QByteArray r(ruta);
          if (excluida.isEmpty() || (r != excluida && !r.startsWith(excluida + '/'))) {
            [[maybe_unused]] const int hecho = ::lchown(ruta, dueno, dueno);
          }
          return 0;
        },
        16, FTW_PHYS);
  }

  QByteArray raiz_, carpeta_;
  Para para_;
  QString porQue_;
};
