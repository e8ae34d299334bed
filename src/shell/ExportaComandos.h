#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"
#include "window/TextosZEL.h"

// The text export Comandos: one record per label, button, option button and frame of the
// window (name, position in a run of same-named controls, caption), then the text tables
// as key and value pairs. Nothing reads it; it serves whoever translates the texts.
namespace ExportaComandos {

struct Control {
  QByteArray nombre;  // the control's name without its array index
  QByteArray rotulo;
};

QByteArray Datos(const QList<Control>& controles, const TextosZEL& t);

// The file: the help folder's slides path with "Comandos" appended to its name.
QString Ruta(const QString& rutaAyuda);
Resultado GrabaComandos(const QString& rutaAyuda, const QList<Control>& controles, const TextosZEL& t);

}  // namespace ExportaComandos
