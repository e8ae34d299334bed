/*
 * Builds a throwaway suite tree for the viewer benchmarks. crea makes Programas/Exe,
 * Resultados/Dispar and Pref, writes two language files and Comunes into Pref, then writes
 * `cuantos` result files whose text differs only in the patient number. resultado gives one file's
 * bytes and escribe writes them.
 */
#pragma once

// A suite folder for a viewer's benchmarks: language files, Comunes and `cuantos` result
// files of the disparity test in Resultados/Dispar.
#include <QDir>
#include <QFile>
#include <QString>
#include <tuple>

#include "suite/RegistroTexto.h"

namespace SuiteDispar {

// Only the patient line varies with i, so every file carries the same data rows and nearly the
// same length.
inline QByteArray resultado(int i) {
  QByteArray d =
      "\"ZEL Vision\",\"v3.1\",\"2\"\r\n\"Disparidad\"\r\n\"Paciente " + QByteArray::number(i) + "\"\r\n";
  d += "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n40,1,2,3,4,5,6,7,8,9\r\n\"x\",1,2,3,4,5,6,7,8\r\n1,2,3,4,5,6,"
       "7,8,9\r\n";
  d += "0.5,-0.5\r\n3\r\n-2\r\n-1.25\r\n0.5\r\n1\r\n0\r\n";
  return d;
}

inline void escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  // A file that cannot be opened is skipped without a report.
  if (f.open(QIODevice::WriteOnly)) f.write(datos);
}

inline void crea(const QString& raiz, int cuantos) {
  const QString r = raiz + '/';
  QDir().mkpath(r + "Programas/Exe");
  QDir().mkpath(r + "Resultados/Dispar");
  QDir().mkpath(r + "Pref");
  // Each language file is one record holding its count, then that many text records: General0
  // holds 310, then G1 to G310.
  for (const auto& [nombre, cuenta, prefijo] :
       {std::tuple{"General0", 310, "G"}, std::tuple{"Idioma0", 508, "I"}}) {
    EscritorRegistro e;
    e.entero(cuenta).finRegistro();
    for (int k = 1; k <= cuenta; ++k) e.texto(prefijo + QByteArray::number(k)).finRegistro();
    escribe(r + "Pref/" + nombre, e.datos());
  }
  escribe(r + "Pref/Comunes", "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  // Names run from P0 to P(cuantos-1) with one fixed date and time, so i sets only the ID.
  for (int i = 0; i < cuantos; ++i)
    escribe(r + "Resultados/Dispar/P" + QString::number(i) + "(2024-03-05)10h00m", resultado(i));
}

}  // namespace SuiteDispar
