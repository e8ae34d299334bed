#pragma once

#include <QFont>
#include <QString>

// The printer's fonts: the programs name Windows fonts ("Courier New", "Tahoma", "Arial"),
// printed with the same stand-ins as the screen shows them (FuentesSuite), so that a
// fixed-width listing stays in its columns and the headings keep their widths.
namespace FuentesImpresora {

// The font to print with: that name's family, at that size in points, bold or not.
QFont creaFuente(const QString& nombre, double puntos, bool negrita);

}  // namespace FuentesImpresora
