#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"

// What a failed file operation was doing, for its message.
enum class AccionFichero { Leer, Escribir, CrearCarpeta, Renombrar, Borrar };

// The texts of the system's failures in the language in force (Idioma): what could not be
// done, the path, why, and what the user can do about it. The system's reasons come from one
// table of the common error numbers; any other number is told as the number itself, never
// in the system's own words, which are in its language and not in the program's.
// The language files may give the actions and the main causes (kNumTextos texts, the actions
// in the order of AccionFichero, then the causes in the order of CausaFallo from
// SinEspacio); until they are loaded, and for any text they lack, the built-in texts stand.
namespace TextosFallo {

inline constexpr int kNumTextos = 12;

// Texts from a language file (Windows-1252); a missing or empty one keeps the built-in text.
void Pon(const QList<QByteArray>& textos);
// Back to the built-in texts alone.
void PonFijos();

// The cause of a system error number.
CausaFallo CausaDe(int numeroError);
// The system's reason for an error number: "error 1234 del sistema" when not in the table.
QString Motivo(int numeroError);
// What the user can do about a failure of that kind; empty when it is not the user's to mend.
QString Consejo(AccionFichero accion, const QString& ruta, CausaFallo causa);

// "<action> <path>: <reason>", and the advice on a line of its own when there is one. With
// the error number, the reason is the table's for that number.
QString Mensaje(AccionFichero accion, const QString& ruta, CausaFallo causa, int numeroError = 0);

}  // namespace TextosFallo
