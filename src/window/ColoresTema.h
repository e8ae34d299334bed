#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>

// The fixed dark colour scheme of ZEL_Test's window: seven colours in the window system's
// 0x00BBGGRR form, filled once at start-up, and the list of controls painted from them.
namespace Tema {

constexpr std::uint32_t RGB(int rojo, int verde, int azul) {
  return static_cast<std::uint32_t>(rojo) + 256u * static_cast<std::uint32_t>(verde) +
         65536u * static_cast<std::uint32_t>(azul);
}
constexpr int Rojo(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int Verde(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Azul(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

using Tabla = std::array<std::uint32_t, 7>;
Tabla Llena();

// The cover's colour before and during the start-up.
constexpr std::uint32_t kPortadaDiseno = RGB(45, 25, 7);
constexpr std::uint32_t kPortada = RGB(7, 25, 45);

// One row of AplicaColores: the controls of one name (an array name covers all its
// elements, "Prefe" covers "Prefe(0)" to "Prefe(39)"), the theme index of the background
// and of the text (-1: unchanged), and the flat look of the boxes.
struct Pintura {
  QByteArray control;
  int fondo = -1;
  int texto = -1;
  bool plano = false;
  bool transparente = false;
};
// In the order AplicaColores paints.
const QList<Pintura>& AplicaColores();
// The three lists and the sessions panel's list headers, painted at the end of the start-up.
const QList<Pintura>& ColoresListas();

}  // namespace Tema
