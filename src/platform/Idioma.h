#pragma once

#include <QObject>
#include <QString>

// The language in force and the program's own built-in texts, which come in two languages:
// Spanish for language 0, English for every other language number. The language in force is
// held here alone: every screen and message reads it from EnVigor, and what must follow its
// changes (Qt's translations) listens to Aviso. Until a program knows its language (from
// Comunes or its preference files) the language in force is 0.
namespace Idioma {

int EnVigor();
// Set by whoever learns the program's language; a change is signalled, the same number again
// is not.
void Fija(int nIdioma);

class Avisador : public QObject {
  Q_OBJECT

 signals:
  void cambiado(int nIdioma);
};
// The one sender of the changes of the language in force.
Avisador& Aviso();

// A built-in text (UTF-8 sources) in the language in force, or in the language given.
QString Elige(const char* es, const char* en);
QString Elige(int nIdioma, const char* es, const char* en);

}  // namespace Idioma
