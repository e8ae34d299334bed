#pragma once

#include <QtGlobal>

// How a program file is named: on Windows it ends in ".exe"; elsewhere it has no
// extension, though a file named with ".exe" is still taken for the program.
namespace Ejecutables {

#ifdef Q_OS_WIN
inline constexpr bool kSinExtension = false;
#else
inline constexpr bool kSinExtension = true;
#endif

}  // namespace Ejecutables
