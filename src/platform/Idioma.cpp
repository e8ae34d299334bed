#include "platform/Idioma.h"

namespace Idioma {

namespace {

int gIdioma = 0;
std::function<void(int)> gAviso;

}  // namespace

int EnVigor() { return gIdioma; }

void Fija(int nIdioma) {
  if (nIdioma == gIdioma) return;
  gIdioma = nIdioma;
  if (gAviso) gAviso(nIdioma);
}

void AlCambiar(std::function<void(int)> aviso) {
  gAviso = std::move(aviso);
  if (gAviso) gAviso(gIdioma);
}

QString Elige(const char* es, const char* en) { return Elige(gIdioma, es, en); }

QString Elige(int nIdioma, const char* es, const char* en) {
  return QString::fromUtf8(nIdioma == 0 ? es : en);
}

}  // namespace Idioma
