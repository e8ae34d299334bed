#pragma once

#include <QString>
#include <functional>

// The language in force and the program's own built-in texts, which come in two languages:
// Spanish for language 0, English for every other language number. Until a program knows
// its language (from Comunes or its preference files) the language in force is 0.
namespace Idioma {

int EnVigor();
// Set by whoever learns the program's language; tells the one listener (the window's Qt
// translations) when it changes.
void Fija(int nIdioma);
void AlCambiar(std::function<void(int)> aviso);

// A built-in text (UTF-8 sources) in the language in force, or in the language given.
QString Elige(const char* es, const char* en);
QString Elige(int nIdioma, const char* es, const char* en);

}  // namespace Idioma
