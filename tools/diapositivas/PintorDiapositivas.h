#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include "FuenteDiapositivas.h"
#include "platform/Resultado.h"

// Draws the slides of a help source in the suite's dark-blue theme: a header with the
// emblem, the section and the title; the body in one or two columns; a footer with the
// paging hint. The top right corner is left as a light tab, where the program writes the
// page label "k / n" in the window's text colour.
class PintorDiapositivas {
 public:
  // carpetaImagenes: the folder of the window pictures (emblem, button pictures).
  PintorDiapositivas(const FuenteDiapositivas& fuente, QString carpetaImagenes);

  // Fails when the body does not fit even at the smallest type, or names a picture or a
  // figure that does not exist.
  Resultado pinta(int indice, QImage& imagen);

  // A window picture at the given size, from the cache; null when it cannot be read.
  QImage imagen(const QString& nombre, QSize tamano);
  // The same, as large as fits in the box with its own proportions.
  QImage imagenDentro(const QString& nombre, QSize caja);

 private:
  const FuenteDiapositivas& fuente_;
  QString carpetaImagenes_;
  QHash<QString, QImage> cache_;
};
