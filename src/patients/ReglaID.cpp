#include "patients/ReglaID.h"

#include <algorithm>

void ReglaID::CargaCaracteresID() {
  CaracterValido.fill(false);
  CaracterValido['-'] = true;
  for (int c = '0'; c <= '9'; ++c) CaracterValido[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) CaracterValido[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) CaracterValido[c] = true;
  CaracterValido[209] = true;
  CaracterValido[241] = true;
  CaracterValido['_'] = true;
}

QByteArray ReglaID::limpia(const QByteArray& id, bool* cambiado) const {
  // Most stored IDs are clean already: they are handed back shared, without a copy.
  const bool limpio = std::all_of(id.cbegin(), id.cend(),
                                  [this](char c) { return CaracterValido[static_cast<unsigned char>(c)]; });
  if (limpio) {
    if (cambiado) *cambiado = false;
    return id;
  }
  // Written in place, then cut to what was kept.
  QByteArray r(id.size(), Qt::Uninitialized);
  char* p = r.data();
  for (char c : id)
    if (CaracterValido[static_cast<unsigned char>(c)]) *p++ = c;
  r.truncate(p - r.constData());
  if (cambiado) *cambiado = r.size() != id.size();
  return r;
}

QByteArray ReglaID::FiltraID(const QByteArray& id) const { return limpia(id).left(kLargoMaximo); }
