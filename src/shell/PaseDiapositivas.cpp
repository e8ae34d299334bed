/*
 * Counts the help slides in the slide folder and builds their file names. It then moves the shown
 * slide in response to help buttons and clicks. UltDiapositiva is -1 when the folder holds no
 * slide, and every move returns -1 in that case, which the form treats as a closed help.
 */
#include "shell/PaseDiapositivas.h"

#include "platform/Ficheros.h"

QList<QString> PaseDiapositivas::CargaDiapositivas(QString& RutaAyuda) {
  RutaAyuda += '/';
  RutaAyuda += kCarpeta;
  // A folder with no "Diapo" names gives UltDiapositiva -1, so FicherosDiapositivas returns an
  // empty list.
  UltDiapositiva = CuentaDiapositivas(Ficheros::listaNombres(RutaAyuda)) - 1;
  // A shown slide beyond the new count moves back to the first slide, or to -1 when there is none.
  if (DiapositivaActual > UltDiapositiva) DiapositivaActual = UltDiapositiva < 0 ? -1 : 0;
  return FicherosDiapositivas(RutaAyuda);
}

QList<QString> PaseDiapositivas::FicherosDiapositivas(const QString& carpeta) const {
  QList<QString> ficheros;
  for (int j = 0; j <= UltDiapositiva; ++j) ficheros.append(FicheroDiapositiva(carpeta, j));
  return ficheros;
}

int PaseDiapositivas::CuentaDiapositivas(const QList<QByteArray>& nombres) {
  int n = 0;
  for (const QByteArray& nombre : nombres)
    if (nombre.startsWith("Diapo")) ++n;
  return n;
}

QString PaseDiapositivas::FicheroDiapositiva(const QString& carpeta, int j) {
  return Ficheros::ruta(carpeta + '/', "Diapositiva" + QByteArray::number(j + 1) + ".jpg");
}

QByteArray PaseDiapositivas::RotuloPagina(int j) const {
  return QByteArray::number(j + 1) + " / " + QByteArray::number(UltDiapositiva + 1);
}

double PaseDiapositivas::IzquierdaRotulo(double anchoDiapositiva, const QByteArray& rotulo) {
  // Each character is taken as 140 twips wide, with 120 twips of margin on the right. Example: "3
  // / 17" has 6 characters, so the left edge is the width minus 960.
  return anchoDiapositiva - 140.0 * static_cast<double>(rotulo.size()) - 120;
}

int PaseDiapositivas::PulsaAyuda(int inicio) {
  // A second press on a help button closes the help rather than moving to another slide.
  if (AyudaVisible || UltDiapositiva < 0) {
    AyudaVisible = false;
    return -1;
  }
  AyudaVisible = true;
  // A slide set shorter than the buttons expect opens at its first slide.
  DiapositivaActual = inicio <= UltDiapositiva ? inicio : 0;
  return DiapositivaActual;
}

int PaseDiapositivas::Pasa(bool botonDerecho, bool soloCtrl) {
  if (botonDerecho || UltDiapositiva < 0) {
    AyudaVisible = false;
    return -1;
  }
  if (soloCtrl) {
    // Stepping back from slide 0 wraps to the last slide; stepping on from the last slide wraps to
    // slide 0.
    if (--DiapositivaActual < 0) DiapositivaActual = UltDiapositiva;
  } else {
    if (++DiapositivaActual > UltDiapositiva) DiapositivaActual = 0;
  }
  return DiapositivaActual;
}
