#pragma once

#include <QByteArray>
#include <QList>

#include "SuiteTemporal.h"
#include "patients/SesionesPaciente.h"

// A temporary suite with the seven results sub-folders of the test table, result files
// put in them by test row, and the sessions logic pointed at it.
class SuiteResultados : public SuiteTemporal {
 public:
  static const QList<QByteArray> kCarpetas;
  static const QList<QByteArray> kCabe;

  SuiteResultados();

  // A result file of test row `prueba` named in Windows-1252 (the system sees UTF-8).
  void pon(int prueba, const QByteArray& nombre, const QByteArray& contenido = Cabeza("0", {})) const;
  // One whose name on disk is exactly those bytes.
  void ponConNombre(int prueba, const QByteArray& sistema, const QByteArray& contenido) const;
  QString carpeta(int prueba) const;

  // The head of a result file: A, B, C as given (bare), the text lines, then test data.
  static QByteArray Cabeza(const QByteArray& C, const QList<QByteArray>& lineas);

  SesionesPaciente s;
};
