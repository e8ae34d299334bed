#pragma once

#include <QByteArray>
#include <QList>

#include "SuiteVisor.h"

// A temporary suite for Solvane: the viewer's suite with Grupos<n> and Resultados/Vergencias.
class SuiteSolvane : public SuiteVisor {
 public:
  SuiteSolvane();
  void escribeVergencias(const QByteArray& nombre, const QByteArray& datos) const {
    escribeResultado(nombre, datos, QStringLiteral("Vergencias"));
  }
};

// The contents of a fusion-vergence result file, item by item. The first text line picks
// the form: longer than 10 characters the newer one, with four groups; otherwise the older
// one, with two.
struct FicheroVergencias {
  QByteArray N = "2";
  QList<QByteArray> lineas = {"Vergencias de fusi\xf3n", "Paciente de prueba"};
  QByteArray tercero = "3";  // third of the six items after the text lines
  QByteArray distancia = "40";
  QByteArray signo = "1";  // 22nd of the 28 values
  // Values 1 to 3 of groups 0 to 3, as written in the file (quotes included).
  QList<QList<QByteArray>> valores = {{"\"12.5\"", "\"-12.5\"", "\"0\""},
                                      {"\"8\"", "\"-4.25\"", "\"1.234\""},
                                      {"\"2\"", "\"-1.5\"", "\"0.75\""},
                                      {"\"-3\"", "\"4.5\"", "\"0\""}};
  int cortaEnElemento = -1;  // when 0 or more, the file ends before that item (counting from 0)

  bool nueva() const { return !lineas.isEmpty() && lineas.first().size() > 10; }
  QList<QByteArray> elementos() const;
  QByteArray datos() const;
};
