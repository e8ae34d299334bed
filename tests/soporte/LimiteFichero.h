#pragma once

#include <signal.h>
#include <sys/resource.h>

// While alive, this process cannot make a file larger than `bytes`: a write past it fails
// part-way, as on a full disk.
class LimiteFichero {
 public:
  explicit LimiteFichero(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = signal(SIGXFSZ, SIG_IGN);
    struct rlimit l = antes_;
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
  }
  ~LimiteFichero() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    signal(SIGXFSZ, senal_);
  }
  LimiteFichero(const LimiteFichero&) = delete;
  LimiteFichero& operator=(const LimiteFichero&) = delete;

 private:
  struct rlimit antes_;
  sighandler_t senal_;
};
