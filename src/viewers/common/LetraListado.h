#pragma once

#include <QtGlobal>

// The size of the list's fixed-pitch font. The design size stands while the widest line fits
// the list's width; on a narrower window (1024 pixels) the font steps down, in quarter points,
// to the largest size at which the widest line fits, so that no line needs a horizontal
// scroll; never below the smallest readable size.
namespace LetraListado {

inline constexpr double kPuntosDiseno = 11.25;
inline constexpr double kPuntosMinimos = 7;

// `anchoCaracter` is the width of one character at the design size, `anchoUtil` the room
// the list gives its lines, both in pixels.
double PuntosQueCaben(qsizetype caracteres, double anchoCaracter, double anchoUtil);

}  // namespace LetraListado
