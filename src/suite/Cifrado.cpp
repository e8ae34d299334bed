#include "suite/Cifrado.h"

#include <QRandomGenerator>
#include <array>

#include "suite/RegistroTexto.h"

namespace Cifrado {

namespace {

// The scrambler turns each character by a key value along the alphabet of printable
// Windows-1252 characters (without the double quote), folding back at its end, so the
// result is always a printable character of the same alphabet.
constexpr std::array<int, 4> kClave = {5, 11, 3, 8};

// Marker: the digit of the start position raised by this offset ('2'..'9' -> 'C'..'J').
constexpr int kDesplazaMarca = 17;
constexpr int kInicioMin = 2, kInicioMax = 9;
constexpr int kRellenoMin = 48, kRellenoMax = 122;  // '0' .. 'z', no quote among them
constexpr int kLargoBloque = 13;

struct Alfabeto {
  std::array<unsigned char, 256> caracter{};
  std::array<int, 256> posicion{};
  int largo = 0;

  Alfabeto() {
    posicion.fill(-1);
    for (int c = 0; c < 256; ++c) {
      const bool control = c < 32 || c == 127;
      const bool indefinido = c == 129 || c == 141 || c == 143 || c == 144 || c == 157;
      if (control || indefinido || c == '"') continue;
      posicion[c] = largo;
      caracter[largo++] = static_cast<unsigned char>(c);
    }
  }
};

const Alfabeto& alfabeto() {
  static const Alfabeto a;
  return a;
}

}  // namespace

bool EsCifrable(unsigned char codigo) { return alfabeto().posicion[codigo] >= 0; }

char SustitutoDe(unsigned char codigo) {
  if (EsCifrable(codigo)) return static_cast<char>(codigo);
  if (codigo == '"') return '\'';
  return codigo < 32 ? ' ' : '?';
}

QByteArray CifraTexto(const QByteArray& texto) {
  const Alfabeto& a = alfabeto();
  const int umbral = a.largo - 1, pliegue = a.largo;
  QByteArray r = QuitaComillas(texto);
  for (qsizetype i = 0; i < r.size(); ++i) {
    int p = a.posicion[static_cast<unsigned char>(r[i])];
    if (p < 0) p = a.posicion[static_cast<unsigned char>(SustitutoDe(static_cast<unsigned char>(r[i])))];
    int q = p + kClave[i % 4];
    if (q > umbral) q -= pliegue;
    r[i] = static_cast<char>(a.caracter[q]);
  }
  return r;
}

QByteArray DescifraTexto(const QByteArray& cifrado) {
  const Alfabeto& a = alfabeto();
  const int pliegue = a.largo;
  QByteArray r = cifrado;
  for (qsizetype i = 0; i < r.size(); ++i) {
    const int p = a.posicion[static_cast<unsigned char>(r[i])];
    if (p < 0) continue;
    int q = p - kClave[i % 4];
    if (q < 0) q += pliegue;
    r[i] = static_cast<char>(a.caracter[q]);
  }
  return r;
}

QByteArray EscondeClave(const QByteArray& clave) {
  QRandomGenerator* azar = QRandomGenerator::system();
  const int inicio = azar->bounded(kInicioMin, kInicioMax + 1);
  QByteArray bloque;
  bloque.append(static_cast<char>('0' + inicio + kDesplazaMarca));
  for (int i = 1; i < kLargoBloque; ++i)
    bloque.append(static_cast<char>(azar->bounded(kRellenoMin, kRellenoMax + 1)));
  bloque.replace(inicio - 1, 4, CifraTexto(clave.left(4)));
  return bloque;
}

QByteArray ExtraeClave(const QByteArray& bloque) {
  if (bloque.size() != kLargoBloque) return {};
  const int inicio = static_cast<unsigned char>(bloque[0]) - kDesplazaMarca - '0';
  if (inicio < kInicioMin || inicio > kInicioMax) return {};
  return DescifraTexto(bloque.mid(inicio - 1, 4));
}

}  // namespace Cifrado
