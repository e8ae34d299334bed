#pragma once

#include <QByteArrayView>
#include <optional>

// The name of a result file: the patient ID, "(", the session date as 10 characters, ")",
// a 6-character time, then anything. Only the first "(" counts; parts that the name is too
// short to hold come out shorter or empty. The parts are views into the name given, valid
// while its bytes are.
struct PatronResultado {
  QByteArrayView ID;     // characters before the first "("
  QByteArrayView Fecha;  // the 10 characters after it
  QByteArrayView Hora;   // the 6 characters that begin 12 characters after it
  QByteArrayView Resto;  // everything after the time

  // Nothing when the name has no "(": such a file is no result file.
  static std::optional<PatronResultado> separa(QByteArrayView nombre);
};
