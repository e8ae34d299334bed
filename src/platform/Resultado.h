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
  FicheroOcupado,        // another program holds the file's lock
  NombreOcupado,         // a file of the name to give already exists
  PacienteNoEncontrado,  // the entry is no longer in the register
  RegistroLleno,
  CarpetaSoloLectura,  // the folder cannot be written: no permission, or a read-only file system
};

// Why a file operation failed, as the system told it.
enum class CausaFallo {
  Ninguna,
  SinEspacio,
  SinPermiso,
  SoloLectura,
  FaltaCarpeta,
  FaltaFichero,
  DestinoExiste,
  Otra,
};

struct Resultado {
  CodigoError codigo = CodigoError::Ninguno;
  QString mensaje;
  CausaFallo causa = CausaFallo::Ninguna;

  static Resultado Bien() { return {}; }
  static Resultado Error(CodigoError c, QString m, CausaFallo causa = CausaFallo::Ninguna) {
    return {c, std::move(m), causa};
  }
  bool ok() const { return codigo == CodigoError::Ninguno; }
  explicit operator bool() const { return ok(); }
};
