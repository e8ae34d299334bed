/*
 * Builds a temporary suite as the viewers expect it: the constructor makes the program folder and
 * four result folders, then writes the General and Idioma tables and Comunes for the chosen
 * language. FicheroDispar::datos lays out a fixation-disparity result file from its fields as CRLF
 * lines.
 */
#include "SuiteVisor.h"

#include "suite/RegistroTexto.h"

SuiteVisor::SuiteVisor(int textosGeneral, int textosIdioma, int nIdioma) {
  creaCarpeta("Programas/Exe");
  for (const char* prueba : {"Dispar", "Vergencias", "AV", "CSF"})
    creaCarpeta(QStringLiteral("Resultados/") + prueba);
  const QString n = QString::number(nIdioma);
  escribeTabla("General" + n, textosGeneral, "G");
  escribeTabla("Idioma" + n, textosIdioma, "I");
  escribeComunes(nIdioma);
}

void SuiteVisor::escribeTabla(const QString& nombre, int cuenta, const QByteArray& prefijo) const {
  EscritorRegistro e;
  e.entero(cuenta).finRegistro();
  // The count comes first, then one record per text: a count of 3 with prefix G gives 3, G1, G2,
  // G3.
  for (int k = 1; k <= cuenta; ++k) e.texto(prefijo + QByteArray::number(k)).finRegistro();
  escribe("Pref/" + nombre, e.datos());
}

void SuiteVisor::escribeComunes(int nIdioma) const {
  // nIdioma is the fourth item of the first record; the other items are fixed.
  escribe("Pref/Comunes",
          "\"102\",\"57\",#FALSE#," + QByteArray::number(nIdioma) + ",\"\"\r\n\"1\",60,1,50,900,500\r\n");
}

void SuiteVisor::escribeResultado(const QByteArray& nombre, const QByteArray& datos,
                                  const QString& carpeta) const {
  escribe("Resultados/" + carpeta + '/' + QString::fromLatin1(nombre), datos);
}

QByteArray FicheroDispar::datos() const {
  QByteArray d = "\"ZEL Vision\",\"v3.1\",\"" + C + "\"\r\n";
  for (const QByteArray& l : lineas) d += '"' + l + "\"\r\n";
  d += "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n";
  // 28 items in groups of 10, 9 and 9: the distance, then numbers and texts not used.
  d += distancia + ",1,2,3,4,5,6,7,8,9\r\n";
  d += "\"x\",1,2,3,4,5,6,7,8\r\n";
  d += "1,2,3,4,5,6,7,8,9\r\n";
  d += "0.5,-0.5\r\n";
  d += valorH + "\r\n" + valorV + "\r\n" + disparH + "\r\n" + disparV + "\r\n" + baseH + "\r\n";
  // With cortaAntesDeBaseV the file ends one line short, without baseV.
  if (!cortaAntesDeBaseV) d += baseV + "\r\n";
  return d;
}
