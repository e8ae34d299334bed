#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "SuiteTemporal.h"

// A temporary suite laid out for a viewer: the program folder Programas/Exe, the language
// files and Comunes in Pref, and the four tests' result folders Resultados/<test>.
class SuiteVisor : public SuiteTemporal {
 public:
  explicit SuiteVisor(int textosGeneral = 310, int textosIdioma = 508, int nIdioma = 0);

  QString carpetaPrograma() const { return ruta("Programas/Exe"); }

  // A text table whose text k (from 1) is prefix & k.
  void escribeTabla(const QString& nombre, int cuenta, const QByteArray& prefijo) const;
  void escribeComunes(int nIdioma) const;
  void escribeResultado(const QByteArray& nombre, const QByteArray& datos,
                        const QString& carpeta = QStringLiteral("Dispar")) const;
};

// The contents of a fixation-disparity result file, item by item; the parts a test may
// want to break are fields of their own.
struct FicheroDispar {
  QByteArray C = "2";  // count of text lines, as the head's third item
  QList<QByteArray> lineas = {"Disparidad de fijaci\xf3n", "Paciente de prueba"};
  QByteArray distancia = "40";
  QByteArray valorH = "3";
  QByteArray valorV = "-2";
  QByteArray disparH = "-1.25";
  QByteArray disparV = "0.5";
  QByteArray baseH = "1";
  QByteArray baseV = "0";
  bool cortaAntesDeBaseV = false;

  QByteArray datos() const;
};
