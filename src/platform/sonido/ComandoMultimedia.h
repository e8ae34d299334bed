#pragma once

#include <QString>

// A multimedia command string, as the binaural player sends them:
//   open <file> [type <kind>] [alias <name>]     (the file may be in double quotes)
//   play <name> [repeat]
//   set <name> volume to <0..1000>
//   close <name> | close all
// Words are matched without regard to case; blanks around them do not count.
struct ComandoMultimedia {
  enum class Verbo { Desconocido, Abre, Reproduce, Volumen, Cierra };

  Verbo verbo = Verbo::Desconocido;
  QString alias;    // open: the alias, or the file when none is given
  QString fichero;  // open
  bool repite = false;
  int volumen = 0;  // set ... volume to
  bool todos = false;

  static ComandoMultimedia Analiza(const QString& texto);
};
