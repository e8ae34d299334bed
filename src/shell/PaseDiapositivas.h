#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The help slides as logic: which slide files there are, which slide shows, and how the
// help buttons and clicks on a slide move through them. The pictures are the form's.
class PaseDiapositivas {
 public:
  // Slide folder inside the help folder, appended to RutaAyuda by CargaDiapositivas.
  static constexpr const char* kCarpeta = "ZelVTest4";

  // RutaAyuda gets the slides folder appended; the slides are counted there. Returns the
  // slide files, slide 1 first.
  QList<QString> CargaDiapositivas(QString& RutaAyuda);
  // The counted slide files of the slides folder.
  QList<QString> FicherosDiapositivas(const QString& carpeta) const;

  // Every name whose first five characters are "Diapo" (case counting) is a slide.
  static int CuentaDiapositivas(const QList<QByteArray>& nombres);
  static QString FicheroDiapositiva(const QString& carpeta, int j);  // "Diapositiva<j+1>.jpg"
  // The page label drawn onto slide j: "k / n".
  QByteArray RotuloPagina(int j) const;
  // Its left edge in twips on a slide of that width.
  static double IzquierdaRotulo(double anchoDiapositiva, const QByteArray& rotulo);
  static constexpr double kArribaRotulo = 120;

  // A help button with its start slide: the slide to show, or -1 when the help closes
  // (or there is no slide at all).
  int PulsaAyuda(int inicio);
  // A press on the shown slide: right button closes the help (-1), Ctrl alone steps back,
  // anything else steps on, both wrapping round.
  int Pasa(bool botonDerecho, bool soloCtrl);
  // A click on the menu's free area or a change of screen.
  void OcultaAyuda() { AyudaVisible = false; }

  static constexpr int kDiapositivasPorDefecto = 17;  // before the slides are counted

  int UltDiapositiva = kDiapositivasPorDefecto;
  int DiapositivaActual = -1;
  bool AyudaVisible = false;
  bool DiapositivasCargadas = false;
};
