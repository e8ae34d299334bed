#pragma once

#include <QByteArray>
#include <QList>

// What tells one viewer from another where the shared frame only needs a value: its
// folder, names and design texts, and the few ways its window differs.
struct DescripcionVisor {
  const char* nombreVentana = "";  // object name of the window
  QByteArray carpetaPrueba;        // folder inside the results folder
  QByteArray prefijoLibro;         // default workbook name: prefix, today, ")"
  int textoTitulo = 0;             // General text of the title label
  QByteArray captionDiseno;        // window caption until the texts are set
  QByteArray etiquetaDiseno;       // title label until the texts are set
  QByteArray nombreDiseno;         // workbook name until the texts are set
  bool tieneSigno = false;         // the window has the check box
  QByteArray marcoID = "Frame4";   // the frame that holds ID0
  // The listing's count: every file of the folder, or only those passing the filter.
  bool cuentaTodosLosFicheros = false;
  // Language files that the loader reads, in order.
  QList<QByteArray> ficherosIdioma = {"General", "Idioma"};
  // The reading message of a listing: one line, or two in a viewer that adds the third.
  bool lecturaEnDosLineas = false;
  // The help picture loaded with the language texts, so that a missing one ends the viewer
  // as unreadable texts do; otherwise it is loaded afterwards and may be missing.
  bool ayudaConIdioma = false;
};
