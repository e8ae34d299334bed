#pragma once

#include <QByteArray>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "platform/Resultado.h"
#include "preferences/Preferencias.h"
#include "suite/Comunes.h"

// The PIN pad's entry: four characters typed on the keyboard or the keypad, mixed at will,
// then checked against the administrator's, the master and the doctors' PINs.
class EntradaClave {
 public:
  enum class Paso {
    NoTomada,   // not a PIN character, or the entry is already complete
    Siguiente,  // taken; DigitoClave is the box to type next
    Completa,   // the fourth character: check the PIN
  };

  static constexpr int kLargo = 4;

  void Abre(bool destino);
  // Digits, "A" to "Z", "a" to "z", "Ñ" and "ñ" (Windows-1252 codes).
  static bool EsCaracterClave(unsigned char c);
  Paso Teclea(unsigned char c);
  // Back one character; on the first box nothing changes.
  void Retrocede();
  bool completa() const { return DigitoClave >= kLargo; }

  struct Comprobacion {
    bool correcta = false;
    Resultado grabacion;  // the rewrite of Comunes, done after every check
  };
  // A right PIN logs its user in (CodigoDoctor, the Tdoctor caption); a wrong one leaves
  // the last login as it was. Comunes is rewritten in both cases, from the preferences with
  // the logged doctor.
  Comprobacion Comprueba(const SuiteInstalada& suite, PacienteYDoctor& actual, const Preferencias& p) const;

  QByteArray ClaveTecleada;
  int DigitoClave = 0;
  bool DestinoClave = false;  // true: patient management; false: the preferences
};
