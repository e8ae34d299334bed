#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Resultado.h"

// The shared settings file Comunes: screen size, units, language and logged-in doctor on the
// first line (read by every program of the suite), metronome and beeps on the second.
struct Comunes {
  double AnchoPantalla = 102;
  double AltoPantalla = 57;
  bool Pulgadas = false;
  int NIdioma = 0;
  QByteArray CodigoDoctor;
  double FactorHV = 1.0;
  int PulsosMetro = 60;
  int VariacionPulsos = 1;
  float DuracionPitido = 50;
  int SonidoAlto = 900;
  int SonidoBajo = 500;

  QByteArray datos() const;
  Resultado GrabaComunes(const QString& dirPref) const;
  // Reads both records; the sizes are texts with the machine's separator.
  Resultado LeeComunes(const QString& dirPref);
  // Only the first record, as the viewers read it: five items of any kind, of which only
  // the language number is converted.
  Resultado LeePrimerRegistro(const QString& dirPref);
};
