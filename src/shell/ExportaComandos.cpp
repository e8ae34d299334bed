/*
 * Writes the Comandos export with EscritorRegistro. Each control gives one record of its name, its
 * index within a run of same-named controls, and its caption. The text tables follow, one record
 * per key and value pair. GrabaComandos writes the result to the help path with "Comandos"
 * appended.
 */
#include "shell/ExportaComandos.h"

#include "platform/Ficheros.h"
#include "suite/RegistroTexto.h"
#include "window/NombresControles.h"

namespace ExportaComandos {

QByteArray Datos(const QList<Control>& controles, const TextosZEL& t) {
  EscritorRegistro e;
  QByteArray anterior;
  int n = 0;
  for (qsizetype i = 0; i < controles.size(); ++i) {
    const Control& c = controles[i];
    // The index counts only consecutive equal names: A, A, B, A gives 0, 1, 0, 0.
    n = i > 0 && c.nombre == anterior ? n + 1 : 0;
    anterior = c.nombre;
    e.texto(c.nombre).entero(n).texto(c.rotulo).finRegistro();
  }
  auto tabla = [&](const char* prefijo, int desde, int hasta, auto valor) {
    for (int k = desde; k <= hasta; ++k)
      e.texto(QByteArray(prefijo) + QByteArray::number(k) + ')').texto(valor(k)).finRegistro();
  };
  auto de = [](const QList<QByteArray>& l) {
    // An entry past the list's end is written as an empty value, so each key in the fixed range
    // always appears. The key itself looks like "Men(2)".
    return [&l](int k) { return k < l.size() ? l[k] : QByteArray(); };
  };
  tabla("Men(", 1, 3, de(t.Men));
  // The ranges are fixed, whatever the length of the text lists.
  tabla("Etiqueta(", 0, 37, de(t.Etiqueta));
  tabla("Cabe(", 0, 26, de(t.Cabe));
  tabla("LbM(", 0, 9, [&t](int k) { return t.rotulo(Controles::Elemento(Controles::LbM, k)); });
  tabla("Meses(", 0, 12, de(t.Meses));
  return e.datos();
}

QString Ruta(const QString& rutaAyuda) { return rutaAyuda + QStringLiteral("Comandos"); }

Resultado GrabaComandos(const QString& rutaAyuda, const QList<Control>& controles, const TextosZEL& t) {
  return Ficheros::graba(Ruta(rutaAyuda), Datos(controles, t));
}

}  // namespace ExportaComandos
