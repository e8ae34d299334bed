#pragma once

#include <QString>

// Qt's own words (the buttons of a message box, the text boxes' context menu) in the
// program's language: Qt's translation for the language in force (Idioma), Spanish for
// language 0 and Qt's English for every other, switched whenever the language changes.
namespace TraduccionQt {

// Loads the translation of the language in force now and follows its changes from then on.
void SigueIdioma();

// The locale whose Qt translation a language number takes.
QString LocalDe(int nIdioma);

}  // namespace TraduccionQt
