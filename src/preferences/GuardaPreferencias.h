#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Resultado.h"
#include "preferences/Preferencias.h"

// The writes of the preferences screen's two buttons, in their order. Each file is rewritten
// whole or left as it was; every failure is reported, none is taken for a save.
namespace GuardaPreferencias {

struct Informe {
  // A failure of PrefeZELV or ColorZV: the program shows it and ends; nothing after it ran.
  Resultado fatal;
  // Failures of the other files: each shown, the remaining files still written.
  QList<Resultado> fallos;
  bool grabado() const { return fatal.ok() && fallos.isEmpty(); }
};

// The save button: Comunes (with the logged-in doctor), PrefeZELV and ColorZV, ColorSyntonic,
// ColorNormal, Color0.
Informe GuardaTodo(const QString& dirPref, const Preferencias& p, const QByteArray& CodigoDoctor,
                   const QByteArray& Hoy);

// The leave button: PrefeZELV and ColorZV only.
Informe GuardaAlSalir(const QString& dirPref, const Preferencias& p, const QByteArray& Hoy);

}  // namespace GuardaPreferencias
