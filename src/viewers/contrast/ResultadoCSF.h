#pragma once

#include <QByteArray>
#include <array>

class LectorRegistro;

// The contrast-sensitivity record of a result file in CSF: the sensitivities at the five
// spatial frequencies and the final value.
struct ResultadoCSF {
  static constexpr int kFrecuencias = 5;
  static constexpr int kMaxLineasTexto = 21;

  // Entries 1 to 5 belong to the frequencies 1,5, 3, 6, 12 and 18; entry 0 is not used.
  // A frequency the file has no row for stays 0.
  std::array<float, kFrecuencias + 1> Sensib{};
  QByteArray ValorFinal = "0";  // the final value as the text of an integer

  qint16 ValorEntero() const { return static_cast<qint16>(ValorFinal.toShort()); }

  // Reads the record from the start of the file, by order and count: head, text lines,
  // sensitivity rows, the grid block and, when the grid says so, the final value. Raises
  // ErrorRegistro when the file does not hold them; nothing after them is read.
  static ResultadoCSF Lee(LectorRegistro& r);
};
