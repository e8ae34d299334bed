#pragma once

#include <QString>

// Outcome of an operation of the logic: ok, or a code with a message that a form shows.
enum class CodigoError {
  Ninguno,
  FicheroNoExiste,
  FicheroIlegible,
  FormatoIncorrecto,
  EscrituraFallida,
  CarpetaNoCreada,
  ProgramaNoArranca,
  SinImpresora,
  ImpresionFallida,
};

struct Resultado {
  CodigoError codigo = CodigoError::Ninguno;
  QString mensaje;

  static Resultado Bien() { return {}; }
  static Resultado Error(CodigoError c, QString m) { return {c, std::move(m)}; }
  bool ok() const { return codigo == CodigoError::Ninguno; }
  explicit operator bool() const { return ok(); }
};
