#pragma once

#include <QByteArray>

// What a cell holds, as read back: its value (a formula gives its last computed value).
struct DatoCelda {
  enum class Tipo { Vacia, Texto, Numero, Logico, Error };
  Tipo tipo = Tipo::Vacia;
  QByteArray texto;   // Windows-1252; characters it lacks become "?"
  double numero = 0;  // numbers; 0/1 for truth values; the code of an error value
};
