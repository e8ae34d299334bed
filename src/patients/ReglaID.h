#pragma once

#include <QByteArray>
#include <array>

// Which characters a patient ID may hold: "-", digits, "A".."Z", "_", "a".."z", "Ñ", "ñ".
class ReglaID {
 public:
  ReglaID() { CargaCaracteresID(); }

  void CargaCaracteresID();
  bool valido(unsigned char c) const { return CaracterValido[c]; }

  // The allowed characters of an ID, in order; `cambiado` tells whether any was dropped.
  QByteArray limpia(const QByteArray& id, bool* cambiado = nullptr) const;
  // A typed ID cleaned and cut to at most 9 characters.
  QByteArray FiltraID(const QByteArray& id) const;

  static constexpr int kLargoMaximo = 9;

  std::array<bool, 256> CaracterValido{};
};
