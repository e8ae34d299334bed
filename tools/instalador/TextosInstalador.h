#pragma once

#include <QByteArray>
#include <QString>

#include "PasoInstalacion.h"

// What the install step prints, in the suite's language (Spanish for language 0, English for
// every other, as the suite's built-in texts).
namespace TextosInstalador {

// The report of a step that went well: what was written, the PINs in force from the next
// start, and what a suite that has started keeps.
QString Informe(const PasoInstalacion::Informe& informe, int NIdioma);

// A PIN that a doctor and the administrator (or the master PIN) would share.
QString ClaveRepetida(const QByteArray& clave, int NIdioma);
// The administrator's PIN already written to Doctores when the settings could not be.
QString AdminYaPuesta(const QByteArray& clave, const QString& ficheroDoctores, int NIdioma);
// A step that failed: nothing more was written.
QString Fallo(const QString& motivo, int NIdioma);

}  // namespace TextosInstalador
