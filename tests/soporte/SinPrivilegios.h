#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread loses the capabilities by which the administrator
// passes over a file's rights (reading, searching and writing any file, acting as its
// owner), so that a denied file or folder is denied to root as to anyone else. Linux keeps
// the effective capabilities per thread and the permitted ones stay, so they are taken back
// at the end. Without capabilities to drop (an ordinary user) it changes nothing.
class SinPrivilegios {
 public:
  SinPrivilegios() {
    if (::geteuid() != 0) {
      activo_ = true;
      return;
    }
    cabecera_.version = _LINUX_CAPABILITY_VERSION_3;
    cabecera_.pid = 0;
    if (::syscall(SYS_capget, &cabecera_, antes_) != 0) return;
    __user_cap_data_struct sin[2] = {antes_[0], antes_[1]};
    for (const int c : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      sin[c / 32].effective &= ~(1u << (c % 32));
    quitados_ = ::syscall(SYS_capset, &cabecera_, sin) == 0;
    activo_ = quitados_;
  }
  ~SinPrivilegios() {
    if (quitados_) ::syscall(SYS_capset, &cabecera_, antes_);
  }
  SinPrivilegios(const SinPrivilegios&) = delete;
  SinPrivilegios& operator=(const SinPrivilegios&) = delete;

  // Whether file rights now hold for this thread; false only for root where the system
  // refused to drop the capabilities.
  bool activo() const { return activo_; }

 private:
  __user_cap_header_struct cabecera_{};
  __user_cap_data_struct antes_[2]{};
  bool quitados_ = false;
  bool activo_ = false;
};
