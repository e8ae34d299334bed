#pragma once

#include <QByteArray>
#include <QString>

#include "preferences/GuardaPreferencias.h"

// The messages of a save of the preferences that did not write every file, in the
// program's language: the files left as they were, each with its reason; and, when
// PrefeZELV or ColorZV failed, the closing message (entry 14 of the messages) first.
namespace TextosPreferencias {

QString MensajeGrabacion(const GuardaPreferencias::Informe& informe, const QByteArray& men14, int NIdioma);

// What a box of the screen takes.
enum class Regla { Tamano, Componente, Pulsos, Entero, Duracion };

// A value typed into a box and not taken: the text, the box's caption, what the box takes and
// the value that stays in force.
QString ValorRechazado(const QByteArray& texto, const QByteArray& rotulo, Regla regla,
                       const QByteArray& vigente, int NIdioma);

}  // namespace TextosPreferencias
