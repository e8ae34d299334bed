#pragma once

#include <QByteArray>
#include <array>

#include "platform/Numeros.h"

class LectorRegistro;

// The fusion-vergence record of a result file in Vergencias: the test distance, the sign
// flag and three values for each of the four vergence groups (0 and 1 horizontal, 2 and 3
// vertical). An older file has only the two horizontal groups.
struct ResultadoVergencias {
  QByteArray Distancia;  // test distance in cm, as decimal digits
  qint16 Signo = 0;
  // Values 1 to 3 of each group, as Rdecimal's texts in the machine's notation; "0" for a
  // value that is not a number and for the vertical groups of an older file.
  std::array<QByteArray, 4> Valor1, Valor2, Valor3;

  // Reads the record from the start of the file, in order and count. Raises ErrorRegistro
  // when the file does not hold it; nothing after the last group is read.
  static ResultadoVergencias Lee(LectorRegistro& r, const Numeros::Separadores& s);

  // A value item as a number rounded to 2 decimals, written in the machine's notation; a
  // text written with the other decimal separator keeps its decimals; "0" when it is not
  // a number.
  static QByteArray Rdecimal(const QByteArray& valor, const Numeros::Separadores& s);

  static constexpr int kMaxLineasTexto = 11;
  // A first text line longer than this marks the newer form, with the vertical groups.
  static constexpr int kLargoFormaAntigua = 10;
};
