#pragma once

#include <QFont>
#include <QString>

// The programs name Windows fonts ("Courier New", "Tahoma", "Arial"). A machine without them
// prints with an installed font of the same kind, so that a fixed-width listing stays in its
// columns and the headings keep a sans-serif face.
namespace FuentesImpresora {

// The installed family that stands in for the font of that name: the font itself when it is
// installed, else the first installed of its known substitutes, else the name unchanged
// (fontconfig then finds the nearest).
QString familiaInstalada(const QString& nombre);

// The font to print with: that family, at that size in points, bold or not.
QFont creaFuente(const QString& nombre, double puntos, bool negrita);

}  // namespace FuentesImpresora
