#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"

// What a failed file operation was doing, for its message.
enum class AccionFichero { Leer, Escribir, CrearCarpeta, Renombrar, Borrar };

// The texts of the file system's messages in the program's language: what could not be
// done, the path, and why. The language files give them (kNumTextos texts, the actions
// in the order of AccionFichero, then the causes in the order of CausaFallo from
// SinEspacio); until they are loaded, and for any text they lack, the built-in texts of
// the language stand. Set by whoever loads the language texts of the program.
namespace TextosFallo {

inline constexpr int kNumTextos = 12;

// The built-in texts: Spanish for language 0, English for every other.
void PonFijos(int nIdioma);
// Texts from a language file (Windows-1252); a missing or empty one keeps the built-in text.
void Pon(const QList<QByteArray>& textos, int nIdioma);

// The cause of a system error number.
CausaFallo CausaDe(int numeroError);

// "<action> <path>: <cause>" in the current language.
QString Mensaje(AccionFichero accion, const QString& ruta, CausaFallo causa);

}  // namespace TextosFallo
