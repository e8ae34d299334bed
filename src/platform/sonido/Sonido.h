#pragma once

#include <QString>
#include <functional>

// Asynchronous playing of a WAV file. A file that cannot be played, or a machine without a
// sound device, plays nothing and reports nothing.
namespace Sonido {

void reproduce(const QString& rutaWav);

// While set, nothing is played: the function receives the path instead (tests).
using Oyente = std::function<void(const QString& rutaWav)>;
void fijaOyente(Oyente o);
void quitaOyente();

}  // namespace Sonido
