/*
 * Holds the language number in one global; Fija signals only real changes, and Elige picks Spanish
 * for 0 alone.
 */
#include "platform/Idioma.h"

namespace Idioma {

namespace {

int gIdioma = 0;

}  // namespace

int EnVigor() { return gIdioma; }

void Fija(int nIdioma) {
  // A repeated number returns here unsignalled.
  if (nIdioma == gIdioma) return;
  gIdioma = nIdioma;
  emit Aviso().cambiado(nIdioma);
}

Avisador& Aviso() {
  static Avisador aviso;
  return aviso;
}

QString Elige(const char* es, const char* en) { return Elige(gIdioma, es, en); }

QString Elige(int nIdioma, const char* es, const char* en) {
  return QString::fromUtf8(nIdioma == 0 ? es : en);
}

}  // namespace Idioma
