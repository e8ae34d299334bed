#pragma once

#include <QByteArray>
#include <optional>

// The name of a result file: the patient ID, "(", the session date as 10 characters, ")",
// a 6-character time, then anything. Only the first "(" counts; parts that the name is too
// short to hold come out shorter or empty.
struct PatronResultado {
  QByteArray ID;     // characters before the first "("
  QByteArray Fecha;  // the 10 characters after it
  QByteArray Hora;   // the 6 characters that begin 12 characters after it
  QByteArray Resto;  // everything after the time

  // Nothing when the name has no "(": such a file is no result file.
  static std::optional<PatronResultado> separa(const QByteArray& nombre);
};
