// Writes the sound files of the installed suite:
//   GeneraSonidos <binaural list> <sounds folder> <binaural folder>
// The sounds folder gets Metro1.wav, Metro2.wav and Plop.wav; the binaural folder one
// file per line of the list ("name, carrier Hz, difference Hz").

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EscribeWav.h"
#include "Sintesis.h"

namespace {

constexpr int kSegundosBinaural = 5;
constexpr int kMuestreoBinaural = 22050;

struct SonidoBinaural {
  std::string nombre;
  int portadora = 0;
  int diferencia = 0;
};

std::string Recorta(const std::string& t) {
  const auto a = t.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  const auto b = t.find_last_not_of(" \t\r\n");
  return t.substr(a, b - a + 1);
}

bool LeeNumero(const std::string& t, int& valor) {
  try {
    size_t usados = 0;
    valor = std::stoi(t, &usados);
    return usados == t.size() && valor > 0;
  } catch (...) {
    return false;
  }
}

bool LeeLista(const std::string& ruta, std::vector<SonidoBinaural>& lista) {
  std::ifstream f(ruta);
  if (!f) {
    std::fprintf(stderr, "No se puede leer %s\n", ruta.c_str());
    return false;
  }
  std::string linea;
  int numero = 0;
  while (std::getline(f, linea)) {
    ++numero;
    linea = Recorta(linea);
    if (linea.empty() || linea[0] == '#') continue;
    std::vector<std::string> partes;
    std::stringstream ss(linea);
    for (std::string p; std::getline(ss, p, ',');) partes.push_back(Recorta(p));
    SonidoBinaural s;
    // The program lists a binaural file by its name before the first ".", so the name
    // itself may hold none.
    const bool valido = partes.size() == 3 && !partes[0].empty() &&
                        partes[0].find('.') == std::string::npos && LeeNumero(partes[1], s.portadora) &&
                        LeeNumero(partes[2], s.diferencia);
    if (!valido) {
      std::fprintf(stderr, "%s:%d: se espera 'nombre sin punto, portadora, diferencia'\n", ruta.c_str(),
                   numero);
      return false;
    }
    s.nombre = partes[0];
    lista.push_back(s);
  }
  return true;
}

bool Escribe(const std::string& ruta, const SonidoPcm& sonido) {
  if (EscribeWav(ruta, sonido)) return true;
  std::fprintf(stderr, "No se puede escribir %s\n", ruta.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Uso: %s <lista binaural> <carpeta Sonidos> <carpeta Binaural>\n", argv[0]);
    return 2;
  }
  std::vector<SonidoBinaural> lista;
  if (!LeeLista(argv[1], lista)) return 1;
  const std::string sonidos = std::string(argv[2]) + "/";
  const std::string binaural = std::string(argv[3]) + "/";

  bool ok = Escribe(sonidos + "Metro1.wav", SintetizaClic(1760.0, 0.06));
  ok = Escribe(sonidos + "Metro2.wav", SintetizaClic(1180.0, 0.06)) && ok;
  ok = Escribe(sonidos + "Plop.wav", SintetizaPlop(520.0, 170.0, 0.14)) && ok;
  for (const SonidoBinaural& s : lista) {
    ok = Escribe(binaural + s.nombre + ".wav",
                 SintetizaBinaural(s.portadora, s.diferencia, kSegundosBinaural, kMuestreoBinaural)) &&
         ok;
  }
  return ok ? 0 : 1;
}
