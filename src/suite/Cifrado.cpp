#include "suite/Cifrado.h"

#include <QRandomGenerator>
#include <array>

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

// What stands for a character outside the alphabet.
char sustitutoFuera(unsigned char codigo) {
  if (codigo == '"') return '\'';
  return codigo < 32 ? ' ' : '?';
}

struct Alfabeto {
  std::array<unsigned char, 256> caracter{};
  std::array<int, 256> posicion{};
  int largo = 0;
  // What each byte becomes at each place of the key cycle, scrambled and descrambled.
  std::array<std::array<unsigned char, 256>, 4> cifra{}, descifra{};

  Alfabeto() {
    posicion.fill(-1);
    for (int c = 0; c < 256; ++c) {
      const bool control = c < 32 || c == 127;
      const bool indefinido = c == 129 || c == 141 || c == 143 || c == 144 || c == 157;
      if (control || indefinido || c == '"') continue;
      posicion[c] = largo;
      caracter[largo++] = static_cast<unsigned char>(c);
    }
    for (int k = 0; k < 4; ++k) {
      for (int c = 0; c < 256; ++c) {
        int p = posicion[c];
        // A byte the scrambler cannot carry is scrambled as its stand-in.
        if (p < 0) p = posicion[static_cast<unsigned char>(sustitutoFuera(static_cast<unsigned char>(c)))];
        cifra[k][c] = caracter[(p + kClave[k]) % largo];
        // A byte no scrambled text holds is left as it is.
        descifra[k][c] = posicion[c] < 0 ? static_cast<unsigned char>(c)
                                         : caracter[(posicion[c] - kClave[k] + largo) % largo];
      }
    }
  }
};

const Alfabeto& alfabeto() {
  static const Alfabeto a;
  return a;
}

// Runs the bytes through the tables of the key cycle, from `desde` to `hasta`.
void traduce(const std::array<std::array<unsigned char, 256>, 4>& tablas, const char* desde, char* hasta,
             qsizetype n) {
  const auto* e = reinterpret_cast<const unsigned char*>(desde);
  auto* s = reinterpret_cast<unsigned char*>(hasta);
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    s[i] = tablas[0][e[i]];
    s[i + 1] = tablas[1][e[i + 1]];
    s[i + 2] = tablas[2][e[i + 2]];
    s[i + 3] = tablas[3][e[i + 3]];
  }
  // The last one to three bytes, each at its own place of the cycle.
  switch (n - i) {
    case 3:
      s[i + 2] = tablas[2][e[i + 2]];
      [[fallthrough]];
    case 2:
      s[i + 1] = tablas[1][e[i + 1]];
      [[fallthrough]];
    case 1:
      s[i] = tablas[0][e[i]];
      break;
    default:
      break;
  }
}

}  // namespace

bool EsCifrable(unsigned char codigo) { return alfabeto().posicion[codigo] >= 0; }

char SustitutoDe(unsigned char codigo) {
  return EsCifrable(codigo) ? static_cast<char>(codigo) : sustitutoFuera(codigo);
}

QByteArray CifraTexto(const QByteArray& texto) {
  QByteArray r(texto.size(), Qt::Uninitialized);
  traduce(alfabeto().cifra, texto.constData(), r.data(), texto.size());
  return r;
}

void CifraEn(QByteArrayView texto, char* destino) {
  traduce(alfabeto().cifra, texto.constData(), destino, texto.size());
}

QByteArray DescifraTexto(QByteArray cifrado) {
  // In place: a text read from a file is not needed scrambled afterwards.
  char* d = cifrado.data();
  traduce(alfabeto().descifra, d, d, cifrado.size());
  return cifrado;
}

void DescifraEn(QByteArrayView cifrado, char* destino) {
  traduce(alfabeto().descifra, cifrado.data(), destino, cifrado.size());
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
