/*
 * The system time, unless fija set a moment, which stands until usaDelSistema clears it.
 */
#include "platform/Reloj.h"

namespace Reloj {

namespace {
std::optional<QDateTime> gFijado;
}

QDateTime ahora() { return gFijado ? *gFijado : QDateTime::currentDateTime(); }
void fija(const QDateTime& momento) { gFijado = momento; }
void usaDelSistema() { gFijado.reset(); }

}  // namespace Reloj
