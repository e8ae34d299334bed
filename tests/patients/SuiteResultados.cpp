/*
 * Builds the results suite. The constructor points the SesionesPaciente at a temporary
 * "Resultados/" folder holding the seven test folders, and gives it their names and test titles.
 * pon turns a logic name into the name on disk before writing the file there, and Cabeza builds
 * the content such files get by default.
 */
#include "SuiteResultados.h"

#include "platform/Ficheros.h"
#include "suite/RegistroTexto.h"

const QList<QByteArray> SuiteResultados::kCarpetas = {"AV",         "Estereo", "CSF",  "Dispar",
                                                      "Vergencias", "Hess",    "Worth"};
const QList<QByteArray> SuiteResultados::kCabe = {
    "Agudeza Visual", "Estereotest", "CSF", "Disparidad", "Vergencias", "Hess-Lancaster", "Luces de Worth"};

SuiteResultados::SuiteResultados() {
  s.RutaResultados = ruta("Resultados/");
  s.CarpetasPrueba = kCarpetas;
  s.Cabe = kCabe;
  for (const QByteArray& c : kCarpetas) creaCarpeta("Resultados/" + QString::fromLatin1(c));
}

QString SuiteResultados::carpeta(int prueba) const {
  // prueba indexes kCarpetas, so it must be 0 to 6.
  return "Resultados/" + QString::fromLatin1(kCarpetas[prueba]);
}

void SuiteResultados::pon(int prueba, const QByteArray& nombre, const QByteArray& contenido) const {
  ponConNombre(prueba, Ficheros::nombreSistema(nombre), contenido);
}

void SuiteResultados::ponConNombre(int prueba, const QByteArray& sistema, const QByteArray& contenido) const {
  escribeConNombre(carpeta(prueba), sistema, contenido);
}

QByteArray SuiteResultados::Cabeza(const QByteArray& C, const QList<QByteArray>& lineas) {
  // The first line holds two quoted heads and C bare, ended by CRLF. Then comes one record per
  // text line and a closing record of 7, 1.5 and "datos".
  QByteArray d = "\"Cab A\",\"Cab B\"," + C + "\r\n";
  EscritorRegistro e;
  for (const QByteArray& l : lineas) e.texto(l).finRegistro();
  e.entero(7).numero(1.5).texto("datos").finRegistro();
  return d + e.datos();
}
