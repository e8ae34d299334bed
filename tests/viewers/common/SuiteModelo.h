#pragma once

#include <QByteArray>
#include <QList>

#include "ModeloPrueba.h"
#include "SuiteVisor.h"

// A viewer's temporary suite with the results folder of ModeloPrueba, where its results are
// written.
class SuiteModelo : public SuiteVisor {
 public:
  explicit SuiteModelo(int textosGeneral = 310, int textosIdioma = 508, int nIdioma = 0)
      : SuiteVisor(textosGeneral, textosIdioma, nIdioma) {
    creaCarpeta(carpeta());
  }

  static QString carpeta() { return QStringLiteral("Resultados/") + QLatin1String(ModeloPrueba::kCarpeta); }
  void escribeResultado(const QByteArray& nombre, const QByteArray& datos) const {
    SuiteVisor::escribeResultado(nombre, datos, QLatin1String(ModeloPrueba::kCarpeta));
  }
};

// The contents of a result file that ModeloPrueba reads, item by item: the head (its third
// item the count of text lines), the text lines, the distance and the value.
struct FicheroPrueba {
  QByteArray C = "2";
  QList<QByteArray> lineas = {"Prueba de visor", "Paciente de prueba"};
  QByteArray distancia = "40";
  QByteArray valor = "-1.25";

  QByteArray datos() const {
    QByteArray d = "\"ZEL Vision\",\"v3.1\",\"" + C + "\"\r\n";
    for (const QByteArray& l : lineas) d += '"' + l + "\"\r\n";
    return d + distancia + ',' + valor + "\r\n";
  }
};
