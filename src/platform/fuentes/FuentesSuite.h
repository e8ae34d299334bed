#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The programs name Windows fonts ("Tahoma", "Arial", "Courier New"). They are shown and
// printed with metric-compatible free fonts, so that text takes the room the layouts give
// it: Liberation Sans and Liberation Mono for Arial and Courier New, and the Tahoma of the
// set-up's Wine fonts, which lie outside the font paths and are loaded by path. Where a
// font is missing, the nearest installed one of its kind stands in.
namespace FuentesSuite {

// Folders searched for the Tahoma-metric font files (tahoma.ttf, tahomabd.ttf).
QStringList carpetasTahoma();

// Starts reading the system's font configuration on a thread of its own, so that it runs
// while the application object connects to the display; CargaFuentes waits for it. Once per
// program, before the application object.
void AdelantaFuentes();

// Loads the Tahoma-metric files when no Tahoma is installed, and makes every Windows name
// stand for its installed family on screen. Once per program, after the application object
// (and after AdelantaFuentes, when the program called it).
void CargaFuentes();

// The installed family that stands in for the font of that name: the font itself when it is
// installed, else the first installed of its known substitutes, else the name unchanged
// (the system then finds the nearest). Loads the fonts first.
QString familiaInstalada(const QString& nombre);

// The kind of a Windows name (fixed width for Courier New), for where no stand-in is found.
QFont::StyleHint claseDe(const QString& nombre);

}  // namespace FuentesSuite
