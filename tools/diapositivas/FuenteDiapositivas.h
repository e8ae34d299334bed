#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include "platform/Resultado.h"

// One block of a help slide's body, in the order the source gives them.
struct ElementoDiapositiva {
  enum class Tipo {
    Parrafo,  // running text
    Vineta,   // "- text": a bullet
    Tecla,    // "[Esc] text" or "[@Picture] text": a key or a button picture, then its meaning
    Nota,     // "! text": a highlighted hint
    Figura,   // "@figura name [text]": a drawing of a screen
    Columna,  // "@columna": what follows goes to the right column
  };
  Tipo tipo = Tipo::Parrafo;
  QString clave;  // the key's caption, the picture's name (without "@"), or the figure's name
  QString texto;  // may hold **bold** spans
};

struct Diapositiva {
  QString seccion;  // "> text": small line above the title
  QString titulo;   // "=== text"
  QList<ElementoDiapositiva> elementos;
};

// A help source: header settings, then the slides.
//   # comment                   (anywhere)
//   @tamano 1200x675            (header: picture size)
//   @pestana no                 (header: no tab for the page label)
//   @pie text / @navegacion text (header: the two footer texts)
//   === Title                   starts a slide
// Lines that start with blanks continue the element above them; a blank line ends a
// paragraph.
struct FuenteDiapositivas {
  QSize tamano{1200, 675};
  bool pestanaPagina = true;
  QString pie;
  QString navegacion;
  QList<Diapositiva> diapositivas;
};

// Reads a UTF-8 help source. Fails with the line number on anything it does not know,
// so that a typing error in a source stops the build instead of showing on a slide.
Resultado LeeFuenteDiapositivas(const QByteArray& utf8, FuenteDiapositivas& fuente);
