#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

#include "platform/Resultado.h"

// A patient's sessions and tests, found in the seven results sub-folders by the file names
// alone (ID "(" date ")" time ...), and the tables that the lists and the report are built
// from. Every search lists the folders again and clears its own tables first, so the link
// tables always describe the last list filled from them.
class SesionesPaciente {
 public:
  static constexpr int kUltPrueba = 6;
  static constexpr int kPaso = 100;  // the tables grow by this many entries

  SesionesPaciente();

  // Where the results are: the results folder (ending in "/"), the sub-folder of each test
  // row and the tests' display names in the current language.
  QString RutaResultados;
  QList<QByteArray> CarpetasPrueba;
  QList<QByteArray> Cabe;

  // The distinct session dates over all seven folders, newest first.
  QList<QByteArray> BuscaSesiones(const QByteArray& IDActual);
  // The test runs of session row `fila` of the last BuscaSesiones: time, blank, test name.
  QList<QByteArray> BuscaPruebasSesion(const QByteArray& IDActual, int fila);
  // The display names of the tests that hold results, in test-table order (PruebasLista).
  QList<QByteArray> BuscaPruebas(const QByteArray& IDActual);
  // The dates of the results of test PruebaActual, newest first, one row per result.
  QList<QByteArray> BuscaSesionesPrueba(const QByteArray& IDActual);

  // Sorts Sesiones(0 to ultimo) newest first.
  void OrdenaFicheros(int ultimo);
  // Link rows 0 to UltEnlace newest first by FechaEnlace.
  void OrdenaSesiones();
  // Link rows 0 to UltEnlace by TextoEnlace, ascending.
  void OrdenaPruebasSesion();
  void RedimFicheros();
  void RedimEnlaces();

  // The full path of the result file of link row r, and its bytes read by the name the
  // file really has.
  Resultado LeeEnlace(int r, QByteArray& datos) const;

  // The folder of one test row, and its files that belong to the ID (the part before the
  // first "(" equal to it, case counting), in listing order. The visit gets the file's
  // Windows-1252 name, its system name and the position of its "(".
  using VisitaResultado = std::function<void(QByteArrayView nombre, QByteArrayView sistema, qsizetype p)>;
  QString CarpetaDe(int prueba) const;
  void RecorrePrueba(int prueba, const QByteArray& IDActual, const VisitaResultado& visita);

  int MaxFicheros = kPaso;
  QList<QByteArray> Sesiones;
  int NumSesiones = 0;  // rows of the last BuscaSesiones

  int MaxEnlaces = kPaso;
  QList<QByteArray> Enlaces;        // result file names, Windows-1252
  QList<QByteArray> SistemaEnlace;  // the same names as the system holds them
  QList<int> PruebaEnlace;
  QList<QByteArray> TextoEnlace;
  QList<QByteArray> FechaEnlace;
  int UltEnlace = -1;

  int SesionActual = 0;
  QByteArray FechaSesion;
  int PruebaActual = 0;
  QList<int> PruebasLista = QList<int>(41);
  bool OrdenPorHora = true;

  // The folders that could not be listed by the last search (a missing folder holds no
  // results and is not counted), with the reason; the lists show what could be read.
  QList<Resultado> Errores;

 private:
  void VaciaEnlaces();
  void GuardaEnlace(int n, QByteArrayView nombre, QByteArrayView sistema, int prueba);
  // Reorders the link rows 0 to UltEnlace as `orden` gives them.
  void ReordenaEnlaces(const QList<int>& orden);
};
