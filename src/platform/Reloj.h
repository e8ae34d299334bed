#pragma once

#include <QDateTime>
#include <optional>

// The clock of the programs; tests fix it to a known moment.
namespace Reloj {

QDateTime ahora();
void fija(const QDateTime& momento);
void usaDelSistema();

}  // namespace Reloj
