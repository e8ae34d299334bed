#include "patients/ReglaID.h"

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
  QByteArray r;
  r.reserve(id.size());
  for (char c : id)
    if (CaracterValido[static_cast<unsigned char>(c)]) r.append(c);
  if (cambiado) *cambiado = r.size() != id.size();
  return r;
}

QByteArray ReglaID::FiltraID(const QByteArray& id) const { return limpia(id).left(kLargoMaximo); }
